#include "shared/settings/settings_window.h"

#include "shared/core/failure.h"
#include "shared/settings/kit_settings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vocab::settings {

SettingsWindow::SettingsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this))
{
    setWindowTitle(QStringLiteral("Vocab settings"));
    auto *layout = new QVBoxLayout(this);
    auto *where = new QLabel(QStringLiteral("Kept in %1; a strip reads them when it starts.").arg(settingsFilePath()), this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    for (const Setting &setting : kitSettings()) {
        auto *box = new QCheckBox(setting.label, this);
        box->setObjectName(setting.key);
        layout->addWidget(box);
        m_boxes.push_back(box);
    }
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #a00000"));
    m_problem->hide();
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    connect(m_buttons->button(QDialogButtonBox::Save), &QPushButton::clicked, this, [this] {
        if (save())
            close();
    });
    connect(m_buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QWidget::close);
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

void SettingsWindow::load()
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(isOn(box->objectName()));
    m_problem->hide();
}

bool SettingsWindow::save()
{
    try {
        for (QCheckBox *box : m_boxes)
            setOn(box->objectName(), box->isChecked());
    } catch (const vocab::Failure &failure) {
        m_problem->setText(failure.message()
                           + QStringLiteral(": check that the folder exists and is yours to write."));
        m_problem->show();
        return false;
    }
    m_problem->hide();
    return true;
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    load();
    QWidget::showEvent(event);
}

void showSettingsWindow()
{
    static SettingsWindow *window = nullptr;
    if (!window) {
        window = new SettingsWindow;
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace vocab::settings
