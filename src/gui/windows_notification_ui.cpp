// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_notification_ui.h"

#include "window_setup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

Windows_Notification_UI::Windows_Notification_UI(QWidget *parent, QSettings * /*setting*/)
    : QWidget(parent, Qt::ToolTip) {
    setLayoutDirection(windowSetup::layoutDirection());
    // The width is fixed at 400, while the height can grow as the text wraps.
    setFixedWidth(400);
    resize(400, 80);

    auto *layout = new QHBoxLayout(this);
    // The icon comes from the program's resources, not from the desktop theme.
    auto *icon = new QSvgWidget(QStringLiteral(":/marrowvale.svg"), this);
    icon->setFixedSize(64, 64);
    layout->addWidget(icon);

    // The text column has no parent when made; addLayout at the end adopts it.
    auto *texts = new QVBoxLayout();
    label1 = new QLabel(this);
    label2 = new QLabel(this);
    for (QLabel *label : {label1, label2}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        texts->addWidget(label);
    }
    // Only label1 is bold, as the heading; label2 keeps the default font.
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    layout->addLayout(texts);
}
