// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// StripFrame: the frame both strip programs' Form1 share: a small window that stays above all
// other windows, with a fixed single border, its designed client size and place; dragging its
// border moves it (Windows) and no border resizes it. With the "remember" setting on, it comes up
// where it was closed last under the same screens (strip_place.h). Where its user has asked for it in the
// settings file, it steps out of the "above" state while a fullscreen window has the focus.
// Where the window system cannot keep it above other windows (native Wayland, an X11 window
// manager without the "above" state), it says so once on standard error.

#include "shared/frame/main_window.h"
#include "shared/strips/strip_memory.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>

namespace vocab::store {
class Table;
}

namespace vocab::frame {

class AboveStateCheck;
class StripTray;
class Timer;

// A strip's designed frame. Sizes in pixels at 96 dpi. The outer limits include the title bar
// and borders, whose sizes the window system (on X11 the window manager) decides; they are kept
// as the design states them, and what the frame fixes is the client size inside them.
struct StripDesign {
    QString caption;
    QSize clientSize;
    int outerWidth = 0;
    int minOuterHeight = 0;
    int maxOuterHeight = 0;
    QPoint position; // of the outer top-left corner on the screen
};

class StripFrame : public MainWindow {
    Q_OBJECT
public:
    explicit StripFrame(const StripDesign &design, QWidget *parent = nullptr);

    const StripDesign &design() const { return m_design; }

    // Takes the strip out of the "above" state while ASIDE holds and puts it back after; the
    // window stays shown where it is, and its timers go on.
    void stepAside(bool aside);
    bool steppedAside() const { return !(windowFlags() & Qt::WindowStaysOnTopHint); }

    // Gives the strip its tray icon, whose Pause and Resume act on TICKS, where the desktop has
    // a tray; elsewhere nothing changes and tray() stays nullptr.
    void addTrayIcon(Timer &ticks);
    StripTray *tray() const { return m_tray; }

protected:
    // The strip's memory while the "remember" setting is on (read now), else nothing.
    std::optional<vocab::settings::StripMemory> memory() const;
    // At close, while the setting is on and after the frame has kept the place: what else the
    // strip keeps. Nothing by default.
    virtual void rememberAtClose(vocab::settings::StripMemory &memory) const;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    // Asks the window manager, once a run, whether it keeps the strip above other windows.
    void checkAboveState();

    StripDesign m_design;
    bool m_aboveChecked = false;
    QPointer<AboveStateCheck> m_aboveCheck;
    StripTray *m_tray = nullptr;
};

// Answers of the non-client hit test (WM_NCHITTEST) the border-drag rule knows.
inline constexpr int kHtCaption = 2;
inline constexpr int kHtBorder = 18;

// The border-drag rule: the system's answer HTBORDER becomes HTCAPTION, any other is kept.
int borderDragHitTest(int systemAnswer);

// The strips' show-time check (their FormShow): opens TABLE, goes to its first record, closes
// FORM1 when the end flag is set, and closes TABLE in both cases. A failure on the way ends it
// there (the table may stay open), as in every handler.
void showTimeCheck(vocab::store::Table &table, QWidget &form1);

} // namespace vocab::frame
