// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm1: Vocedit's main window. It shows the word table Table1 in the grid DBGrid1 with the
// navigator bar DBNavigator1, switches between browse mode and input mode, re-sorts the records
// by one of four indexes, reconnects, and shows the help window. The editor keeps no mode of its
// own: the mode is the read-only flags of Table1 and DBGrid1, the enabled states of "Input
// Dates", "End Input" and "EXIT", and the grid's colour.

#include "editor/data_source.h"

#include "shared/frame/main_window.h"
#include "shared/store/table.h"

#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace vocab::frame {
class Memo;
class SplitterBar;
}

namespace vocab::vocedit {

class DataGrid;
class NavigatorBar;

class TForm1 : public vocab::frame::MainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Creation: binds Table1 to the store named by the locator file, then browse mode.
    void FormCreate();
    void Button1Click(); // "Input Dates": input mode
    void Button2Click(); // "End Input": settle the pending record, then browse mode
    void Button3Click(); // "№ П/п": order "numpp"
    void Button4Click(); // "Англ": order "er"
    void Button5Click(); // "Рус": order "re"
    void Button6Click(); // "Транскр": order "transcr"
    void Button7Click(); // "EXIT"
    void Button8Click(); // "Переконнект"
    void Button9Click(); // "Help"

    // Non-visual components, declared before the controls bound to them.
    vocab::store::Table Table1{QStringLiteral("Table1")};
    DataSource DataSource1{Table1};
    QString OpenDialog1FileName = QStringLiteral("alias.dat");

    QFrame *Panel2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    NavigatorBar *DBNavigator1 = nullptr;
    vocab::frame::Memo *AliasName_hid = nullptr;
    QPushButton *Button7 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button9 = nullptr;
    QPushButton *Button8 = nullptr;
    vocab::frame::SplitterBar *Splitter1 = nullptr;
    QFrame *Panel1 = nullptr;
    DataGrid *DBGrid1 = nullptr;

private:
    void buildButtonPanel();
    void buildGridPanel();
    void buildSplitter();
    void connectHandlers();
    // The controls' half of a mode: the grid's read-only flag, the three mode buttons, the
    // grid's colour, in that order.
    void setModeControls(bool input);
    void sortBy(const QString &indexName);

    int m_panelHeightAtPress = 0; // Panel2's height when the drag of Splitter1 began
};

} // namespace vocab::vocedit
