#pragma once
// ModalUser: a person at the screen for the modal boxes a handler raises. While it lives it
// looks for the active modal widget every few milliseconds: it types the next prepared answer
// into an input box and presses OK (or Cancel), and reads a message box and presses its button.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>
#include <vector>

class QInputDialog;
class QMessageBox;

namespace vocblink::testing {

class ModalUser : public QObject {
    Q_OBJECT
public:
    ModalUser();

    // The answer to the next input box: a text typed and confirmed with OK, or nullopt for
    // Cancel. An input box without a prepared answer is cancelled.
    void willAnswer(std::optional<QString> answer);

    // What an input box showed when the user met it.
    struct InputBoxSeen {
        QString caption;
        QString prompt;
        QString text;
        int maxLength = 0;
    };
    const std::vector<InputBoxSeen> &inputBoxes() const { return m_inputBoxes; }
    // The texts of the message boxes, in the order they came.
    const QStringList &messages() const { return m_messages; }

private:
    void look();
    void answer(QInputDialog &box);
    void dismiss(QMessageBox &box);

    QTimer m_eyes;
    std::deque<std::optional<QString>> m_answers;
    std::vector<InputBoxSeen> m_inputBoxes;
    QStringList m_messages;
};

} // namespace vocblink::testing
