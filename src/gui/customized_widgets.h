// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTranslator>
#include <QTreeView>

class MainWindow_Ui;
class QMenu;

/// A time editor that reads left to right in every language.
class MyQDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit MyQDateTimeEdit(QWidget *parent = nullptr);
};

/// A table cell whose text is centred both ways.
class CenteredTableWidgetItem : public QTableWidgetItem {
public:
    explicit CenteredTableWidgetItem(const QString &text);
    /// The centring is answered rather than stored: a table holds a hundred
    /// thousand of these cells.
    QVariant data(int role) const override;
};

/// The flat button that carries the whole menu while the menu bar is hidden.
class MenuWidget : public QPushButton {
    Q_OBJECT

public:
    explicit MenuWidget(MainWindow_Ui *window);

    QMenu *menubar;

private:
    QTranslator translator;
};

/// The download table with its context menu, which the controller fills.
class DownloadTableWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit DownloadTableWidget(MainWindow_Ui *window);

    QMenu *tablewidget_menu;
    QMenu *sendMenu;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

/// The category list; a click, a key activation or a double click selects.
class CategoryTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit CategoryTreeView(MainWindow_Ui *window);

    QMenu *category_tree_menu;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
