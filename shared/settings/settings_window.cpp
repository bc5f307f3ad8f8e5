// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/settings/settings_window.h"

#include "shared/core/failure.h"
#include "shared/settings/kit_settings.h"
#include "shared/speech/speech_engine.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace vocab::settings {

namespace {

// A setting whose "on" needs a value: the box says whether it is on, the VALUE beside it takes
// input only while the box is checked.
void addBesideBox(QVBoxLayout &layout, QCheckBox &box, QWidget &value)
{
    // A new check box is off and toggled comes only with a change, so without this line the value
    // would take input beside a box that is off.
    value.setEnabled(false);
    QObject::connect(&box, &QCheckBox::toggled, &value, &QWidget::setEnabled);
    auto *row = new QHBoxLayout;
    // The stretch gives the box the spare width, which puts the values at the right end of their
    // rows.
    row->addWidget(&box, 1);
    row->addWidget(&value);
    layout.addLayout(row);
}

} // namespace

// Makes one row for each of the kit's settings, in their order, then the problem line and the
// buttons. The widgets are children of the window, which deletes them; the vectors only point at
// them.
SettingsWindow::SettingsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_problem(new QLabel(this))
    , m_speechProblem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this))
{
    setWindowTitle(QStringLiteral("Vocab settings"));
    auto *layout = new QVBoxLayout(this);
    auto *where = new QLabel(QStringLiteral("Kept in %1; a strip reads them when it starts.").arg(settingsFilePath()),
                             this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    for (const Setting &setting : kitSettings()) {
        auto *box = new QCheckBox(setting.label, this);
        // The key as object name is the link between a widget and its setting: the lookups search
        // for it, and load() and save() take from it the key to read or write.
        box->setObjectName(setting.key);
        m_boxes.push_back(box);
        if (setting.key == kSpeakEnglish) {
            layout->addWidget(box);
            layout->addWidget(m_speechProblem);
            // Connected before load() runs at the end, so a speech setting that is already on in
            // the file starts the look for an engine as a click would.
            connect(box, &QCheckBox::toggled, this, &SettingsWindow::showSpeechProblem);
            continue;
        }
        if (setting.isNumberRanges()) {
            // As the seconds below: the box says whether the lesson is on, its ranges beside.
            auto *ranges = new QLineEdit(this);
            ranges->setObjectName(setting.key);
            ranges->setPlaceholderText(QStringLiteral("1-50, 120-130"));
            m_rangesBoxes.push_back(ranges);
            addBesideBox(*layout, *box, *ranges);
            continue;
        }
        if (!setting.isSeconds()) {
            layout->addWidget(box);
            continue;
        }
        // The box says whether the setting is on; the seconds, which only an "on" needs, beside.
        auto *seconds = new QSpinBox(this);
        seconds->setObjectName(setting.key);
        // Starts at 1 because 0 seconds is how "off" is stored, and the check box says that.
        seconds->setRange(1, setting.maximumSeconds);
        seconds->setSuffix(QStringLiteral(" s"));
        m_secondsBoxes.push_back(seconds);
        addBesideBox(*layout, *box, *seconds);
    }
    for (QLabel *problem : {m_problem, m_speechProblem}) {
        problem->setWordWrap(true);
        problem->setStyleSheet(QStringLiteral("color: #a00000"));
        // Hidden explicitly, as otherwise the labels would appear together with the window.
        problem->hide();
    }
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    // After a failed save the window stays open, with the problem shown and the user's choices in
    // place.
    connect(m_buttons->button(QDialogButtonBox::Save), &QPushButton::clicked, this, [this] {
        if (save())
            close();
    });
    connect(m_buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QWidget::close);
    // Comes last: it goes through the boxes made above and relies on their connections to enable
    // the values beside those that are on.
    load();
}

QCheckBox *SettingsWindow::box(const QString &key) const
{
    for (QCheckBox *box : m_boxes) {
        if (box->objectName() == key)
            return box;
    }
    return nullptr;
}

QSpinBox *SettingsWindow::secondsBox(const QString &key) const
{
    for (QSpinBox *seconds : m_secondsBoxes) {
        if (seconds->objectName() == key)
            return seconds;
    }
    return nullptr;
}

QLineEdit *SettingsWindow::rangesBox(const QString &key) const
{
    for (QLineEdit *ranges : m_rangesBoxes) {
        if (ranges->objectName() == key)
            return ranges;
    }
    return nullptr;
}

// Tells the kind of a setting by the widget that shares its key: a ranges line, a seconds box, or
// neither for a plain on or off.
void SettingsWindow::load()
{
    for (QCheckBox *box : m_boxes) {
        if (QLineEdit *rangesBeside = rangesBox(box->objectName())) {
            const std::vector<NumberRange> ranges = numberRanges(box->objectName());
            // No ranges means off. The change of the box also enables or disables the line beside
            // it.
            box->setChecked(!ranges.empty());
            rangesBeside->setText(numberRangesText(ranges));
            continue;
        }
        QSpinBox *secondsBeside = secondsBox(box->objectName());
        if (!secondsBeside) {
            box->setChecked(isOn(box->objectName()));
            continue;
        }
        const int value = seconds(box->objectName());
        box->setChecked(value > 0);
        // With 0 stored, the spin box keeps the number it has; setting 0 would only be raised to
        // its minimum of 1.
        if (value > 0)
            secondsBeside->setValue(value);
    }
    // The boxes show the file again, so a message about an earlier save no longer applies.
    m_problem->hide();
}

void SettingsWindow::showSpeechProblem()
{
    const bool on = box(kSpeakEnglish)->isChecked();
    // The flag remembers that the look was made, since an empty text is also an answer: an engine
    // works. Without it, each switching on would open an engine again.
    if (on && !m_speechLookedFor) {
        m_speechProblem->setText(vocab::speech::engineProblem());
        m_speechLookedFor = true;
    }
    m_speechProblem->setVisible(on && !m_speechProblem->text().isEmpty());
}

// Works in two passes: the ranges of all the lines are parsed first, the only step here that
// judges what the user typed, and the writing follows.
bool SettingsWindow::save()
{
    // Every value read before the first is written: ranges that are none leave the file as it was.
    std::vector<std::pair<QString, std::vector<NumberRange>>> ranges;
    try {
        for (QLineEdit *rangesBeside : m_rangesBoxes) {
            // The text beside a box that is off is not parsed, so a wrong range left there does
            // not stop the save; an empty list is stored for it.
            const bool on = box(rangesBeside->objectName())->isChecked();
            ranges.emplace_back(rangesBeside->objectName(),
                                on ? parseNumberRanges(rangesBeside->text()) : std::vector<NumberRange>());
        }
    } catch (const vocab::Failure &failure) {
        m_problem->setText(failure.message());
        m_problem->show();
        return false;
    }
    try {
        for (const auto &[key, value] : ranges)
            setNumberRanges(key, value);
        for (QCheckBox *box : m_boxes) {
            // The ranges were written by the loop above; without this skip their keys would be
            // written again as plain on or off.
            if (rangesBox(box->objectName()))
                continue;
            // Off is stored as 0 seconds, which load() turns back into an unchecked box.
            if (QSpinBox *secondsBeside = secondsBox(box->objectName()))
                setSeconds(box->objectName(), box->isChecked() ? secondsBeside->value() : 0);
            else
                setOn(box->objectName(), box->isChecked());
        }
    } catch (const vocab::Failure &failure) {
        m_problem->setText(failure.message() + QStringLiteral(": check that the folder exists and is yours to write."));
        m_problem->show();
        return false;
    }
    m_problem->hide();
    return true;
}

// Choices left unsaved when the window was closed are replaced here by what the file holds.
void SettingsWindow::showEvent(QShowEvent *event)
{
    load();
    QWidget::showEvent(event);
}

void showSettingsWindow()
{
    // Closing only hides the window, as it is not set to be deleted on close, so the pointer stays
    // good for the next call.
    static SettingsWindow *window = nullptr;
    if (!window) {
        window = new SettingsWindow;
        // Without this, closing the settings as the last visible window could end the program.
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    window->show();
    // For a window that is already open show() changes nothing; these two calls bring it to the
    // front.
    window->raise();
    window->activateWindow();
}

} // namespace vocab::settings
