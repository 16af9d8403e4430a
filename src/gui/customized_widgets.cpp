// SPDX-License-Identifier: GPL-3.0-or-later
#include "customized_widgets.h"

#include "mainwindow_ui.h"
#include "window_setup.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QStyledItemDelegate>

namespace {

// Names, sizes, rates and dates read left to right in any layout: drawn
// right to left, "2 MiB" would show as "MiB 2". The cell keeps the place
// its alignment gives it in the window's direction.
class LeftToRightCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base fills the option from the model first. The alignment is then turned into a visual
    // one for the row's direction, and only after that is the direction forced to left to right.
    // For example, AlignLeft in a right-to-left table becomes AlignRight and keeps its place,
    // while the text inside is drawn left to right.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment =
            QStyle::visualAlignment(option->direction, option->displayAlignment);
        option->direction = Qt::LeftToRight;
    }
};

} // namespace

MyQDateTimeEdit::MyQDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent) {
    // Times read the same in a right-to-left layout.
    setLayoutDirection(Qt::LeftToRight);
}

CenteredTableWidgetItem::CenteredTableWidgetItem(const QString &text)
    : QTableWidgetItem(text) {}

// Only the alignment role is answered here. An alignment set on the item wins; an unset one yields
// centred both ways. Every other role passes straight to the base.
QVariant CenteredTableWidgetItem::data(int role) const {
    if (role == Qt::TextAlignmentRole) {
        const QVariant set = QTableWidgetItem::data(role);
        return set.isValid() ? set : QVariant(int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    return QTableWidgetItem::data(role);
}

// menubar is built as this button's child in the initializer list, before the body fills it.
MenuWidget::MenuWidget(MainWindow_Ui *window)
    : QPushButton(window)
    , menubar(new QMenu(this)) {
    windowSetup::installTranslation(translator);
    setLayoutDirection(windowSetup::layoutDirection());
    setFlat(true);
    setStyleSheet(
        QStringLiteral("QPushButton{border: none; background-color: transparent; padding: 0px}"));
    // populateMenus gets a function that adds each titled menu to this button's menu.
    window->populateMenus([this](const QString &title) { return menubar->addMenu(title); }, false);
    // Pressing the button then pops up that menu.
    setMenu(menubar);
}

// sendMenu is a submenu with an empty title inside tablewidget_menu. It needs tablewidget_menu
// built first, and the order of the two fields in the class ensures that.
DownloadTableWidget::DownloadTableWidget(MainWindow_Ui *window)
    : QTableWidget(window)
    , tablewidget_menu(new QMenu(this))
    , sendMenu(tablewidget_menu->addMenu(QString())) {
    setLayoutDirection(windowSetup::layoutDirection());
    setItemDelegate(new LeftToRightCells(this));
}

// popup does not block, and the menu appears at the cursor's screen position.
void DownloadTableWidget::contextMenuEvent(QContextMenuEvent *event) {
    tablewidget_menu->popup(event->globalPos());
}

CategoryTreeView::CategoryTreeView(MainWindow_Ui *window)
    : QTreeView(window)
    , category_tree_menu(new QMenu(this)) {
    setLayoutDirection(windowSetup::layoutDirection());
    // Both activation and a mouse press select a category. A double click may deliver both
    // signals, so categoryTreeSelected can run twice for one gesture.
    connect(this, &QTreeView::activated, window, &MainWindow_Ui::categoryTreeSelected);
    connect(this, &QTreeView::pressed, window, &MainWindow_Ui::categoryTreeSelected);
}

void CategoryTreeView::contextMenuEvent(QContextMenuEvent *event) {
    category_tree_menu->popup(event->globalPos());
}
