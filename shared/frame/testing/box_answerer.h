#pragma once
// Helpers for widget tests: the one application object of a test binary, and a stand-in user
// who answers message boxes as they come up.

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace vocab::frame::testing {

// The test binary's QApplication, made on first use (offscreen in ctest) and kept to the end.
void ensureApplication();

// What a message box showed when it was answered.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QStringList buttons;
    QRect frame; // on the screen
};

// While it lives, every active modal message box is recorded and answered by clicking the
// button captioned BUTTON (the first button when empty), as a user would. ONBOX runs while the
// box is still up, just before the click.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(std::function<void(const SeenBox &)> onBox = {},
                         QString button = {});

    const std::vector<SeenBox> &boxes() const { return m_boxes; }
    QStringList texts() const;

private:
    void lookForBox();

    std::function<void(const SeenBox &)> m_onBox;
    QString m_button;
    std::vector<SeenBox> m_boxes;
    QTimer m_poll;
};

} // namespace vocab::frame::testing
