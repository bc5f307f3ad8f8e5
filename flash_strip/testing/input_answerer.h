#pragma once
// InputAnswerer: answers the modal input boxes of a test as a user would. It looks for the
// active modal QInputDialog every few milliseconds, notes what it shows, types the next
// prepared answer and presses OK, or presses Cancel. (Message boxes are the BoxAnswerer's.)

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>
#include <vector>

namespace vocblink::testing {

class InputAnswerer : public QObject {
public:
    InputAnswerer();

    // The answer to the next input box: a text typed and confirmed with OK, or nullopt for
    // Cancel. A box without a prepared answer is cancelled.
    void willAnswer(std::optional<QString> answer);

    // What an input box showed when the user met it.
    struct Seen {
        QString caption;
        QString prompt;
        QString text;
        int maxLength = 0;
    };
    const std::vector<Seen> &seen() const { return m_seen; }

private:
    void look();

    QTimer m_look;
    std::deque<std::optional<QString>> m_answers;
    std::vector<Seen> m_seen;
};

} // namespace vocblink::testing
