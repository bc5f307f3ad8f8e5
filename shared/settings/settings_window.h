// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SettingsWindow: a window of its own that shows every setting of the kit as a check box (a number
// of seconds as a check box with its seconds beside it, ranges of record numbers as a check box
// with their text beside it) and
// writes the settings file when the user saves. It reads the file when it is shown, so what
// another program or an editor wrote meanwhile is what the user sees. Where the kit cannot speak,
// the speech setting says so beside its box while it is on.

#include <QWidget>

#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vocab::settings {

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);

    // The check box of the setting KEY (for tests and the window's own use), nullptr if none.
    QCheckBox *box(const QString &key) const;
    // The seconds beside the check box of the number-of-seconds setting KEY, nullptr if none.
    QSpinBox *secondsBox(const QString &key) const;
    // The text beside the check box of the ranges setting KEY, nullptr if none.
    QLineEdit *rangesBox(const QString &key) const;
    // What keeps the strips from speaking, beside the speech setting's box: hidden while that box
    // is off or an engine works.
    QLabel *speechProblem() const { return m_speechProblem; }
    // Sets the boxes from the file.
    void load();
    // Writes every box into the file; a file that cannot be written, or ranges that are none, are
    // said in the window and the boxes keep what the user chose (nothing is written for ranges
    // that are none). Returns whether it was written.
    bool save();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Looks for a working speech engine the first time the speech box is on (it loads one), and
    // says what it found beside the box.
    void showSpeechProblem();

    std::vector<QCheckBox *> m_boxes;
    std::vector<QSpinBox *> m_secondsBoxes; // named by their settings' keys
    std::vector<QLineEdit *> m_rangesBoxes; // named by their settings' keys
    QLabel *m_problem;
    QLabel *m_speechProblem;
    bool m_speechLookedFor = false;
    QDialogButtonBox *m_buttons;
};

// Shows the one settings window of the program, raised, building it at first use.
void showSettingsWindow();

} // namespace vocab::settings
