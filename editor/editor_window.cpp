// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editor_window.h"

#include "editor/data_grid.h"
#include "editor/design_look.h"
#include "editor/docked_layout.h"
#include "editor/find_controller.h"
#include "editor/navigator_bar.h"
#include "editor/new_record_help.h"
#include "editor/one_button_per_key.h"
#include "editor/splitter_rule.h"

#include "shared/frame/editor_place.h"
#include "shared/frame/handler.h"
#include "shared/frame/memo.h"
#include "shared/frame/splitter_bar.h"
#include "shared/frame/window_icon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vocab::vocedit {

namespace {

// The client area of the designed 544 x 374 window; its width never changes.
constexpr int kClientWidth = 536;
constexpr int kClientHeight = 340;

// The one-pixel border takes space inside the panel, which is why the grid laid out in Panel1
// begins at (1, 1). The parent owns the panel.
QFrame *raisedPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// The captions are UTF-8 literals, some of them Cyrillic, hence fromUtf8. With auto-default off, a
// button does not become the default one just by taking the focus.
QPushButton *button(const char *text, QRect place, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromUtf8(text), parent);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the window but opens no table; that is left to FormCreate, so a start that fails still
// has a complete window to show.
TForm1::TForm1()
{
    // Table1 as the window's design declares it; FormCreate names the real database.
    Table1.setDatabaseName(QStringLiteral("vocbase"));
    Table1.setTableName(QStringLiteral("enru.DB"));
    Table1.setIndexName(QStringLiteral("numpp"));
    setWindowTitle(QStringLiteral("Vocedit -- обучающая база"));
    setWindowIcon(vocab::frame::pngWindowIcon(QStringLiteral(":/vocedit/window_icon.png")));
    setFont(designFont(kWindowFontPixels));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, clBtnFace());
    setPalette(colors);
    setAutoFillBackground(true);
    // The designed place, the one the strips keep clear of at their first start.
    move(vocab::frame::kEditorDesignRect.topLeft());
    resize(kClientWidth, kClientHeight);
    // Equal minimum and maximum widths fix the width at 536, while the height has only a lower
    // bound and can grow.
    setMinimumSize(kClientWidth, kClientHeight);
    setMaximumWidth(kClientWidth);

    // The builders fill the member pointers that the layout, the tab order, the key filter and the
    // handlers use below, so they must run first.
    buildGridPanel();
    buildButtonPanel();
    buildSplitter();
    auto *layout = new DockedLayout(this);
    layout->addWidget(Panel2);
    layout->addWidget(Splitter1);
    layout->addWidget(Panel1);

    // Without these calls Tab would follow the order of creation, in which Button7 comes before
    // Button3 and Button9 before Button8. Each call puts its second button after its first, so the
    // chain is built from the front.
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, Button4);
    QWidget::setTabOrder(Button4, Button5);
    QWidget::setTabOrder(Button5, Button6);
    QWidget::setTabOrder(Button6, Button7);
    QWidget::setTabOrder(Button7, Button8);
    QWidget::setTabOrder(Button8, Button9);
    Button1->setFocus();
    // One filter object serves all nine buttons, and the window owns it.
    auto *keys = new OneButtonPerKey(this);
    for (QPushButton *b : {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9})
        b->installEventFilter(keys);
    connectHandlers();
}

// The explicit deletes are needed because of C++ destruction order: the members Table1 and
// DataSource1 go right after this body, but child widgets only later, in the QWidget destructor,
// when the grid and the navigator would refer to objects already gone.
TForm1::~TForm1()
{
    // The bound controls go before the data source and the table they are bound to.
    Table1.close();
    // Deleting a child also takes it off its parent's list, so it is not deleted a second time.
    delete DBGrid1;
    delete DBNavigator1;
}

// Splitter1, a black bar under the button panel: dragging it changes the panel's height live;
// the grid panel below takes the rest.
void TForm1::buildSplitter()
{
    Splitter1 = new vocab::frame::SplitterBar(Qt::black, Qt::SplitVCursor, this);
    Splitter1->setFixedHeight(kSplitterHeight);
    connect(Splitter1, &vocab::frame::SplitterBar::dragStarted, this,
            [this] { m_panelHeightAtPress = Panel2->height(); });
    // The height is worked out from the height at the press and the travel, not from the current
    // height, so the steps of one drag do not add up. setFixedHeight sets the minimum and maximum
    // together, which keeps the layout from stretching the panel.
    connect(Splitter1, &vocab::frame::SplitterBar::dragMoved, this, [this](int travel) {
        Panel2->setFixedHeight(kSplitter1Rule.heightAfterDrag(m_panelHeightAtPress, travel, height()));
    });
}

// Controls stand at fixed places in Panel2 with no layout, so a change of the panel's height
// uncovers or hides space below them but does not move them.
void TForm1::buildButtonPanel()
{
    Panel2 = raisedPanel(this);
    Panel2->setMinimumHeight(kTopPanelMinHeight);
    Panel2->setFixedHeight(kTopPanelMinHeight);
    Button1 = button("Input Dates", {8, 8, 75, 25}, Panel2);
    Button2 = button("End Input", {88, 8, 75, 25}, Panel2);
    DBNavigator1 = new NavigatorBar(DataSource1, Panel2);
    DBNavigator1->move(168, 8);
    AliasName_hid = new vocab::frame::Memo(Panel2);
    // Begins at 408, where the navigator ends (168 + 240), and runs under EXIT; it must stay
    // hidden.
    AliasName_hid->setGeometry(408, 8, 113, 25);
    AliasName_hid->setReadOnly(true);
    AliasName_hid->hide();
    Button7 = button("EXIT", {440, 8, 81, 33}, Panel2);
    Button7->setFont(designFont(kBoldFontPixels, true));
    Label1 = new QLabel(QStringLiteral("Индексы:"), Panel2);
    Label1->setFont(designFont(kBoldFontPixels, true));
    Label1->move(8, 56);
    // No layout sizes this label, so it has to fit itself to its text, and only after the bold
    // font is set, which decides the width.
    Label1->adjustSize();
    Button3 = button("№ П/п", {88, 48, 65, 25}, Panel2);
    Button4 = button("Англ", {160, 48, 57, 25}, Panel2);
    Button5 = button("Рус", {224, 48, 57, 25}, Panel2);
    Button6 = button("Транскр", {288, 48, 57, 25}, Panel2);
    Button9 = button("Help", {352, 48, 57, 25}, Panel2);
    Button8 = button("Переконнект", {440, 48, 81, 25}, Panel2);
}

// Grid, find controller and new-record help all get the same DataSource1 as the navigator bar, so
// they work on one table and one current record.
void TForm1::buildGridPanel()
{
    Panel1 = raisedPanel(this);
    DBGrid1 = new DataGrid(DataSource1, Panel1);
    new FindController(*DBGrid1, DataSource1); // lives as long as the grid
    new NewRecordHelp(*DBGrid1, DataSource1);  // the same
    auto *layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0); // inside the panel's one-pixel border
    layout->addWidget(DBGrid1);
}

void TForm1::connectHandlers()
{
    using vocab::frame::guarded;
    // Connects a button to a member function through guarded(). The inner lambda copies the
    // handler pointer, since it runs long after this function has returned; the window as context
    // ends the connection when it is destroyed.
    const auto on = [this](QPushButton *b, void (TForm1::*handler)()) {
        connect(b, &QPushButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
    };
    // Button and handler numbers must match: all handlers have the same signature, so a mixed-up
    // pair would still compile.
    on(Button1, &TForm1::Button1Click);
    on(Button2, &TForm1::Button2Click);
    on(Button3, &TForm1::Button3Click);
    on(Button4, &TForm1::Button4Click);
    on(Button5, &TForm1::Button5Click);
    on(Button6, &TForm1::Button6Click);
    on(Button7, &TForm1::Button7Click);
    on(Button8, &TForm1::Button8Click);
    on(Button9, &TForm1::Button9Click);
}

} // namespace vocab::vocedit
