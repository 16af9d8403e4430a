// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_ui.h"

#include "settings.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using windowSetup::named;
using windowSetup::optionFrame;

// The translation context of this layout, which lupdate also reads.
struct progress_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(progress_ui_tr)
};

// A control with its object name and the name screen readers announce.
template <typename T> T *named(T *widget, const char *name, const char *accessibleName) {
    // The text is translated here in the progress_ui_tr context. Callers mark their literals with
    // QT_TRANSLATE_NOOP so lupdate collects them under that same context.
    widget->setAccessibleName(progress_ui_tr::tr(accessibleName));
    // The two-argument windowSetup::named sets the object name. This overload is picked only when
    // an accessible name is also given.
    return named(widget, name);
}

QLabel *informationLabel(const char *text, const char *name, QWidget *parent) {
    // Only the text is translated. The object name stays fixed.
    return named(new QLabel(progress_ui_tr::tr(text), parent), name);
}

QPushButton *commandButton(const char *text, const char *name, const char *accessibleName,
                           QWidget *parent) {
    // Builds a button with its translated text, its object name and its accessible name. All three
    // command buttons and both Apply buttons are made here.
    return named(new QPushButton(progress_ui_tr::tr(text), parent), name, accessibleName);
}

} // namespace

// Qt::Window makes this a top-level window with its own frame, even though the main window is its
// parent.
ProgressWindow_Ui::ProgressWindow_Ui(QSettings *setting, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , marrowvale_setting(setting) {
    windowSetup::prepareWindow(this, translator);
    setWindowTitle(progress_ui_tr::tr("Marrowvale Download Manager"));
    // A fixed minimum keeps both tabs and the button row from being squeezed.
    setMinimumSize(595, 284);

    auto *windowLayout = new QVBoxLayout(this);
    progress_tabWidget = named(new QTabWidget(this), "progress_tabWidget",
                               QT_TRANSLATE_NOOP("progress_ui_tr", "Download details"));
    // Information is added first and becomes index 0. Options becomes index 1, and
    // setCurrentIndex(0) opens on Information.
    createInformationTab(windowSetup::addPage(progress_tabWidget, "information_tab",
                                              progress_ui_tr::tr("Download Information")));
    createOptionsTab(windowSetup::addPage(progress_tabWidget, "options_tab",
                                          progress_ui_tr::tr("Download Options")));
    progress_tabWidget->setCurrentIndex(0);
    windowLayout->addWidget(progress_tabWidget);

    download_progressBar = named(new QProgressBar(this), "download_progressBar",
                                 QT_TRANSLATE_NOOP("progress_ui_tr", "Download progress"));
    // Only the bar shows progress. No percentage text is drawn on it.
    download_progressBar->setTextVisible(false);
    download_progressBar->setValue(0);
    windowLayout->addWidget(download_progressBar);

    auto *buttons = new QHBoxLayout();
    // The stretch comes before the buttons, so it pushes them to the right edge.
    buttons->addStretch(1);
    resume_pushButton =
        commandButton(QT_TRANSLATE_NOOP("progress_ui_tr", "Resume"), "resume_pushButton",
                      QT_TRANSLATE_NOOP("progress_ui_tr", "Resume the download"), this);
    pause_pushButton =
        commandButton(QT_TRANSLATE_NOOP("progress_ui_tr", "Pause"), "pause_pushButton",
                      QT_TRANSLATE_NOOP("progress_ui_tr", "Pause the download"), this);
    stop_pushButton = commandButton(QT_TRANSLATE_NOOP("progress_ui_tr", "Stop"), "stop_pushButton",
                                    QT_TRANSLATE_NOOP("progress_ui_tr", "Stop the download"), this);
    // Left to right the buttons read Resume, Pause, Stop.
    for (QPushButton *button : {resume_pushButton, pause_pushButton, stop_pushButton})
        buttons->addWidget(button);
    windowLayout->addLayout(buttons);

    // The icon theme stored under "icons" is used. changeIcon only resets the three icons, so a
    // later call switches them in place.
    changeIcon(Settings::text(QStringLiteral("icons")));
}

void ProgressWindow_Ui::createInformationTab(QWidget *tab) {
    auto *layout = new QVBoxLayout(tab);
    link_label = informationLabel(QT_TRANSLATE_NOOP("progress_ui_tr", "Link:"), "link_label", tab);
    status_label =
        informationLabel(QT_TRANSLATE_NOOP("progress_ui_tr", "Status: "), "status_label", tab);
    downloaded_label = informationLabel(QT_TRANSLATE_NOOP("progress_ui_tr", "Downloaded:"),
                                        "downloaded_label", tab);
    rate_label =
        informationLabel(QT_TRANSLATE_NOOP("progress_ui_tr", "Transfer rate: "), "rate_label", tab);
    time_label = informationLabel(QT_TRANSLATE_NOOP("progress_ui_tr", "Estimated time left:"),
                                  "time_label", tab);
    connections_label = informationLabel(
        QT_TRANSLATE_NOOP("progress_ui_tr", "Number of connections: "), "connections_label", tab);
    // The labels stack in this order. The stretch below keeps them at the top when the tab is
    // taller than they need.
    for (QLabel *label :
         {link_label, status_label, downloaded_label, rate_label, time_label, connections_label})
        layout->addWidget(label);
    layout->addStretch(1);
}

void ProgressWindow_Ui::createOptionsTab(QWidget *tab) {
    // The two option columns sit side by side: speed limit on the left, after-download action on
    // the right.
    auto *layout = new QHBoxLayout(tab);

    auto *limitColumn = new QVBoxLayout();
    limit_checkBox = named(new QCheckBox(progress_ui_tr::tr("Limit Speed"), tab), "limit_checkBox",
                           QT_TRANSLATE_NOOP("progress_ui_tr", "Limit Speed"));
    // The spin box, unit box and Apply all live in this frame. Enabling or disabling the frame, as
    // the checkbox handler does, carries all three.
    limit_frame = optionFrame("limit_frame", tab);
    auto *limitLayout = new QHBoxLayout(limit_frame);
    limit_spinBox = named(new QDoubleSpinBox(limit_frame), "limit_spinBox",
                          QT_TRANSLATE_NOOP("progress_ui_tr", "Speed limit"));
    // With a range of 1 to 1023, larger speeds go into the next unit: 2048 KiB/s is entered as 2
    // MiB/s.
    limit_spinBox->setRange(1, 1023);
    limit_spinBox->setDecimals(2);
    limit_comboBox = named(new QComboBox(limit_frame), "limit_comboBox",
                           QT_TRANSLATE_NOOP("progress_ui_tr", "Unit of the speed limit"));
    // Unit names read the same in every language.
    limit_comboBox->addItems({QStringLiteral("KiB/s"), QStringLiteral("MiB/s")});
    // Apply sits inside the frame, so a disabled frame also disables it, whatever its own enabled
    // state is.
    limit_pushButton =
        commandButton(QT_TRANSLATE_NOOP("progress_ui_tr", "Apply"), "limit_pushButton",
                      QT_TRANSLATE_NOOP("progress_ui_tr", "Apply the speed limit"), limit_frame);
    limitLayout->addWidget(limit_spinBox);
    limitLayout->addWidget(limit_comboBox);
    limitLayout->addWidget(limit_pushButton);
    limitColumn->addWidget(limit_checkBox);
    limitColumn->addWidget(limit_frame);
    limitColumn->addStretch(1);

    auto *afterColumn = new QVBoxLayout();
    after_checkBox = named(new QCheckBox(progress_ui_tr::tr("After download"), tab),
                           "after_checkBox", QT_TRANSLATE_NOOP("progress_ui_tr", "After download"));
    // Like the limit frame, this one is enabled as a whole by the "After download" box.
    after_frame = optionFrame("after_frame", tab);
    auto *afterLayout = new QHBoxLayout(after_frame);
    after_comboBox = named(new QComboBox(after_frame), "after_comboBox",
                           QT_TRANSLATE_NOOP("progress_ui_tr", "Action after download"));
    // The only action, so the index is always 0.
    after_comboBox->addItem(progress_ui_tr::tr("Shut Down"));
    after_pushButton = commandButton(
        QT_TRANSLATE_NOOP("progress_ui_tr", "Apply"), "after_pushButton",
        QT_TRANSLATE_NOOP("progress_ui_tr", "Apply the action after download"), after_frame);
    afterLayout->addWidget(after_comboBox);
    afterLayout->addWidget(after_pushButton);
    afterColumn->addWidget(after_checkBox);
    afterColumn->addWidget(after_frame);
    afterColumn->addStretch(1);

    // The limit column is added before the after-download column, which keeps it on the left.
    layout->addLayout(limitColumn);
    layout->addLayout(afterColumn);
}

// icons is the theme name handed to themeIcon. Each button takes its fixed icon name from that
// theme.
void ProgressWindow_Ui::changeIcon(const QString &icons) {
    resume_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("play")));
    pause_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("pause")));
    stop_pushButton->setIcon(windowSetup::themeIcon(icons, QStringLiteral("stop")));
}
