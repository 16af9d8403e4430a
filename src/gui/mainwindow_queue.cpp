// SPDX-License-Identifier: GPL-3.0-or-later
// Queues and the queue panel.
#include "mainwindow.h"

#include "customized_widgets.h"
#include "data_base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>

namespace {

bool yes(const DbRecord &record, const char *key) {
    return record.value(QLatin1String(key)).toString() == QLatin1String("yes");
}

// A stored "H:M" time; an unreadable one leaves the editor as it is.
void setEditorTime(QDateTimeEdit *editor, const QString &text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    const QTime time(parts.at(0).toInt(), parts.at(1).toInt());
    if (time.isValid())
        editor->setTime(time);
}

} // namespace

void MainWindow::queuePanelWidget(const QString &category) {
    const std::optional<DbRecord> record = marrowvale_db->searchCategoryInCategoryTable(category);
    if (!record)
        return;
    const bool runs = queueRunning(category);
    start_end_frame->setVisible(!runs);
    limit_after_frame->setVisible(runs);
    // Every box holds this category's own values, shown or hidden: leaving
    // the category stores them all into its record.
    start_checkBox->setChecked(yes(*record, "start_time_enable"));
    setEditorTime(start_time_qDataTimeEdit, record->value(QStringLiteral("start_time")).toString());
    end_checkBox->setChecked(yes(*record, "end_time_enable"));
    setEditorTime(end_time_qDateTimeEdit, record->value(QStringLiteral("end_time")).toString());
    reverse_checkBox->setChecked(yes(*record, "reverse"));
    // The limit and the shutdown start off; the stored limit is what the
    // user is offered.
    limit_checkBox->setChecked(false);
    const QString limit = record->value(QStringLiteral("limit_value")).toString();
    limit_spinBox->setValue(limit.chopped(1).toDouble());
    limit_comboBox->setCurrentText(limit.endsWith(QLatin1Char('K')) ? QStringLiteral("KiB/s")
                                                                    : QStringLiteral("MiB/s"));
    after_checkBox->setChecked(false);
    limitFrame(limit_checkBox->isChecked());
    afterFrame(after_checkBox->isChecked());
    startFrame(start_checkBox->isChecked());
    endFrame(end_checkBox->isChecked());
}

void MainWindow::startFrame(bool) {
    start_frame->setEnabled(start_checkBox->isChecked());
}

void MainWindow::endFrame(bool) {
    end_frame->setEnabled(end_checkBox->isChecked());
}
