// SPDX-License-Identifier: GPL-3.0-or-later
#include "addlink.h"

#include "check_proxy.h"
#include "customized_widgets.h"
#include "logger.h"
#include "settings.h"
#include "spider.h"
#include "useful_tools.h"
#include "window_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <exception>

namespace {

// Kept apart from rememberedTexts because the port lives in a spin box, not a line edit, and is
// stored as a number.
const QString initPort = QStringLiteral("add_link_initialization/port");

// A missing optional becomes an invalid QVariant, so the record holds a null entry rather than an
// empty string.
QVariant optionalText(const std::optional<QString> &text) {
    return text ? QVariant(*text) : QVariant();
}

// An option field's text when its box is ticked and it holds some; else no value.
QVariant textWhen(bool ticked, const QLineEdit *field) {
    // For example, ticked with an empty field gives no value. Unticked with text in the field also
    // gives no value.
    return ticked && !field->text().isEmpty() ? QVariant(field->text()) : QVariant();
}

// The text fields remembered for the next dialog, by settings key.
// Passwords are never among them.
QList<std::pair<QString, QLineEdit *>> rememberedTexts(const AccessFields &fields) {
    // This one list drives both prefillAccess and rememberAccess. A field added here is therefore
    // both restored and saved.
    return {{QStringLiteral("add_link_initialization/ip"), fields.ip},
            {QStringLiteral("add_link_initialization/proxy_user"), fields.proxyUser},
            {QStringLiteral("add_link_initialization/download_user"), fields.downloadUser}};
}

} // namespace

// All five keys are always present. The proxy values are null unless the proxy box is ticked, and
// the download values are null unless the credentials box is ticked. The port is not included
// here; proxyPortValue adds it.
DbRecord accessValues(const AccessFields &fields) {
    const bool proxy = fields.proxy->isChecked();
    const bool credentials = fields.credentials->isChecked();
    return {{QStringLiteral("ip"), textWhen(proxy, fields.ip)},
            {QStringLiteral("proxy_user"), textWhen(proxy, fields.proxyUser)},
            {QStringLiteral("proxy_passwd"), textWhen(proxy, fields.proxyPassword)},
            {QStringLiteral("download_user"), textWhen(credentials, fields.downloadUser)},
            {QStringLiteral("download_passwd"), textWhen(credentials, fields.downloadPassword)}};
}

QVariant proxyPortValue(const AccessFields &fields) {
    const int port = fields.port->value();
    // Port 0 counts as no port. Ticked with 8080 gives 8080; ticked with 0, or unticked, gives
    // null.
    return fields.proxy->isChecked() && port != 0 ? QVariant(port) : QVariant();
}

void prefillAccess(const AccessFields &fields, const QSettings &store) {
    // An empty stored text leaves the field as it is, so a missing key never wipes a field.
    for (const auto &[key, field] : rememberedTexts(fields)) {
        const QString text = store.value(key).toString();
        if (!text.isEmpty())
            field->setText(text);
    }
    // Defaults to 0, meaning no port, when nothing has been stored yet.
    fields.port->setValue(store.value(initPort, 0).toInt());
}

void rememberAccess(const AccessFields &fields, QSettings &store) {
    // Empty texts are stored too. On the next prefill they are skipped, which leaves those fields
    // blank.
    for (const auto &[key, field] : rememberedTexts(fields))
        store.setValue(key, field->text());
    store.setValue(initPort, fields.port->value());
}

void chooseFolder(QWidget *dialog, QLineEdit *folderField, const QString &caption,
                  const QString &startFolder) {
    // A cancelled dialog returns an empty string and leaves the field unchanged.
    const QString chosen = QFileDialog::getExistingDirectory(dialog, caption, startFolder);
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chosen);
    // The path is checked again after conversion to native separators, and the field is written
    // only if it is a directory.
    if (QFileInfo(folder).isDir())
        folderField->setText(folder);
}

QString speedLimitText(double value, bool mebibytes) {
    // Two decimals as the spin box shows them, less the zeros that add nothing.
    QString number = QString::number(value, 'f', 2);
    // The loop stops at ".0", so one decimal always stays. Tracing it: 1.50 becomes "1.5", 2.00
    // becomes "2.0", and 0.25 stays "0.25". With mebibytes, 1.5 gives "1.5M".
    while (number.endsWith(QLatin1Char('0')) && !number.endsWith(QLatin1String(".0")))
        number.chop(1);
    return number + (mebibytes ? QLatin1Char('M') : QLatin1Char('K'));
}

AddLinkSpiderThread::AddLinkSpiderThread(const DbRecord &add_link_dictionary, QObject *parent)
    : QThread(parent)
    , m_record(add_link_dictionary) {}

// Runs on the worker thread. If addLinkSpider throws, the error is logged and no signal is
// emitted, so the dialog keeps its earlier size and name.
void AddLinkSpiderThread::run() {
    try {
        const auto [name, size] = addLinkSpider(m_record);
        // Both keys are always sent. A value that was not found is null, and the receiver's
        // toString turns it into an empty string, which it ignores.
        emit ADDLINKSPIDERSIGNAL(DbRecord{{QStringLiteral("file_size"), optionalText(size)},
                                          {QStringLiteral("file_name"), optionalText(name)}});
        if (!name)
            sendToLog(QStringLiteral("Spider couldn't find file name"), QStringLiteral("ERROR"));
        if (!size)
            sendToLog(QStringLiteral("Spider couldn't find file size"), QStringLiteral("ERROR"));
    } catch (const std::exception &error) {
        sendToLog(QStringLiteral("Spider couldn't find download information"),
                  QStringLiteral("ERROR"));
        sendToLog(QString::fromLocal8Bit(error.what()), QStringLiteral("ERROR"));
    }
}

LinkOptionsWindow::LinkOptionsWindow(QSettings *setting, QWidget *parent,
                                     const QString &geometryGroup)
    : AddLinkWindow_Ui(setting, parent)
    , m_geometryGroup(geometryGroup) {}

void LinkOptionsWindow::detectProxy() {
    // Only the HTTP proxy entries of the detected settings are used.
    const QVariantMap proxy = getProxy();
    const QVariant ip = proxy.value(QStringLiteral("http_proxy_ip"));
    const QVariant port = proxy.value(QStringLiteral("http_proxy_port"));
    if (ip.isValid())
        ip_lineEdit->setText(ip.toString());
    bool whole = false;
    // An invalid port variant converts to an empty string, which fails toInt, so the spin box is
    // left alone.
    const int portNumber = port.toString().toInt(&whole);
    // A port that is not a whole number leaves the box as it was.
    if (whole)
        port_spinBox->setValue(portNumber);
    const bool found = ip.isValid() || port.isValid();
    // Ticking the box also enables proxy_frame, through the toggled connection made in
    // connectOptionFrames.
    proxy_checkBox->setChecked(found);
    detect_proxy_label->setText(found ? QString() : QStringLiteral("No proxy detected!"));
}

void LinkOptionsWindow::queueChanged(int index) {
    // A queue runs on its own times.
    const bool single = index == 0;
    // Unticking emits toggled, which disables the start and end time frames as well as the boxes
    // themselves.
    for (QCheckBox *box : {start_checkBox, end_checkBox}) {
        if (!single)
            box->setChecked(false);
        box->setEnabled(single);
    }
}

void LinkOptionsWindow::proxyFrame(bool checked) {
    proxy_frame->setEnabled(checked);
}

void LinkOptionsWindow::downloadFrame(bool checked) {
    download_frame->setEnabled(checked);
}

void LinkOptionsWindow::limitFrame(bool checked) {
    limit_frame->setEnabled(checked);
}

void LinkOptionsWindow::startFrame(bool checked) {
    start_frame->setEnabled(checked);
}

void LinkOptionsWindow::endFrame(bool checked) {
    end_frame->setEnabled(checked);
}

void LinkOptionsWindow::connectOptionFrames() {
    // Every frame starts disabled to match its unticked box. toggled fires only on a change, so
    // this initial state must be set by hand.
    for (QFrame *frame : {proxy_frame, download_frame, limit_frame, start_frame, end_frame})
        frame->setEnabled(false);
    connect(proxy_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::proxyFrame);
    connect(download_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::downloadFrame);
    connect(limit_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::limitFrame);
    connect(start_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::startFrame);
    connect(end_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::endFrame);
}

void LinkOptionsWindow::fillCategories(const QStringList &categories, const QString &selected) {
    // Filled after the window shows (the properties dialog reads its records
    // on a worker): the box grows to its longest name then too.
    add_queue_comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const QString &category : categories) {
        // "All Downloads" is never offered as a place to add a link.
        if (category != QLatin1String("All Downloads"))
            add_queue_comboBox->addItem(category);
    }
    // findText returns -1 for a name not in the list, including an empty one, and std::max turns
    // that into the first item.
    add_queue_comboBox->setCurrentIndex(std::max(0, add_queue_comboBox->findText(selected)));
    // Connected only after filling, so the items added and the first selection do not call
    // queueChanged.
    connect(add_queue_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LinkOptionsWindow::queueChanged);
}

void LinkOptionsWindow::fillRequestFields(const DbRecord &record) {
    const std::pair<const char *, QLineEdit *> fields[] = {{"referer", referer_lineEdit},
                                                           {"header", header_lineEdit},
                                                           {"user_agent", user_agent_lineEdit},
                                                           {"load_cookies", load_cookies_lineEdit}};
    for (const auto &[key, field] : fields) {
        // A key missing from the record gives a null QVariant, which leaves that field's existing
        // text.
        const QVariant value = record.value(QLatin1String(key));
        if (!value.isNull())
            field->setText(value.toString());
    }
}

void LinkOptionsWindow::chooseFolder(const QString &caption, const QString &startFolder) {
    ::chooseFolder(this, download_folder_lineEdit, caption, startFolder);
}

AccessFields LinkOptionsWindow::accessFields() const {
    // Listed in the order AccessFields takes them; a different order would bind widgets to the
    // wrong roles.
    return {proxy_checkBox,      ip_lineEdit,       port_spinBox,           proxy_user_lineEdit,
            proxy_pass_lineEdit, download_checkBox, download_user_lineEdit, download_pass_lineEdit};
}

DbRecord LinkOptionsWindow::optionValues() const {
    // Times in Latin digits whatever the locale, as the engine link reads them.
    auto time = [](const QCheckBox *box, const MyQDateTimeEdit *editor) {
        return box->isChecked() ? QVariant(editor->time().toString(QStringLiteral("H:mm")))
                                : QVariant();
    };
    // An empty field gives a null value, the same as an unticked option.
    auto textOrNothing = [](const QLineEdit *field) { return textWhen(true, field); };
    // Starts from the access values, so the proxy and credential keys follow their boxes. The
    // proxy port is left for subclasses to add.
    DbRecord values = accessValues(accessFields());
    values.insert({
        {QStringLiteral("link"), link_lineEdit->text()},
        {QStringLiteral("start_time"), time(start_checkBox, start_time_qDataTimeEdit)},
        {QStringLiteral("end_time"), time(end_checkBox, end_time_qDateTimeEdit)},
        {QStringLiteral("connections"), connections_spinBox->value()},
        {QStringLiteral("limit_value"),
         limit_checkBox->isChecked()
             ? QVariant(speedLimitText(limit_spinBox->value(), limit_comboBox->currentIndex() == 1))
             : QVariant(0)},
        {QStringLiteral("download_path"), download_folder_lineEdit->text()},
        {QStringLiteral("referer"), textOrNothing(referer_lineEdit)},
        {QStringLiteral("header"), textOrNothing(header_lineEdit)},
        {QStringLiteral("user_agent"), textOrNothing(user_agent_lineEdit)},
        {QStringLiteral("load_cookies"), textOrNothing(load_cookies_lineEdit)},
    });
    return values;
}

void LinkOptionsWindow::restoreWindowGeometry() {
    windowSetup::restoreGeometry(this, *marrowvale_setting, m_geometryGroup, QSize(520, 425),
                                 QPoint(300, 300));
}

void LinkOptionsWindow::closeEvent(QCloseEvent *event) {
    // Saved under the group given at construction, so each dialog built on this class keeps its
    // own geometry.
    windowSetup::saveGeometry(this, *marrowvale_setting, m_geometryGroup);
    event->accept();
}

AddLinkWindow::AddLinkWindow(QWidget *parent, AddLinkCallBack callback, QSettings *setting,
                             const QStringList &categories,
                             const DbRecord &plugin_add_link_dictionary,
                             ThreadRegistry registerThread)
    : LinkOptionsWindow(setting, parent, QStringLiteral("AddLinkWindow"))
    , m_callback(std::move(callback))
    , m_registerThread(std::move(registerThread)) {
    setAttribute(Qt::WA_DeleteOnClose);

    connections_spinBox->setValue(Settings::number(QStringLiteral("connections")));
    download_folder_lineEdit->setText(Settings::text(QStringLiteral("download_path")));
    // The folder can then change only through the folder button, which goes through chooseFolder's
    // directory check.
    download_folder_lineEdit->setEnabled(false);
    // Both buttons stay disabled until linkLineChanged sees a non-empty link.
    ok_pushButton->setEnabled(false);
    download_later_pushButton->setEnabled(false);

    connect(detect_proxy_pushButton, &QPushButton::clicked, this, &AddLinkWindow::detectProxy);
    // Only the remembered texts and the port are filled; the proxy and credentials boxes stay
    // unticked.
    prefillAccess(accessFields(), *setting);

    // An empty selection makes the first category current.
    fillCategories(categories, QString());

    connect(folder_pushButton, &QPushButton::clicked, this, &AddLinkWindow::changeFolder);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, [this] { okButtonPressed(false); });
    connect(download_later_pushButton, &QPushButton::clicked, this,
            [this] { okButtonPressed(true); });
    connectOptionFrames();
    // The name field stays disabled until its box is ticked. The connection below is made first,
    // so the plugin's name ticking the box also enables the field.
    change_name_lineEdit->setEnabled(false);
    connect(change_name_checkBox, &QCheckBox::toggled, this, &AddLinkWindow::changeName);

    const QString out = plugin_add_link_dictionary.value(QStringLiteral("out")).toString();
    // Once the box is ticked here, addLinkSpiderCallBack no longer replaces the name.
    if (!out.isEmpty()) {
        change_name_lineEdit->setText(out);
        change_name_checkBox->setChecked(true);
    }
    fillRequestFields(plugin_add_link_dictionary);

    // The link comes last: the credentials it may carry go into fields that
    // are prefilled and wired by now. Moved before the link is inspected.
    connect(link_lineEdit, &QLineEdit::textChanged, this, &AddLinkWindow::moveLinkCredentials);
    connect(link_lineEdit, &QLineEdit::editingFinished, this,
            &AddLinkWindow::settleLinkCredentials);
    // The handle is kept so endLinkInspection can cut only this connection. It is connected after
    // moveLinkCredentials, so on each change the credentials move first. The nested setText they
    // cause reaches linkLineChanged with the clean link, and the outer call then returns at its
    // first test.
    m_linkInspection =
        connect(link_lineEdit, &QLineEdit::textChanged, this, &AddLinkWindow::linkLineChanged);
    const QString linkKey = QStringLiteral("link");
    if (plugin_add_link_dictionary.contains(linkKey)) {
        // Setting the text here runs all three connections above, so credentials move and
        // inspection starts at once.
        link_lineEdit->setText(plugin_add_link_dictionary.value(linkKey).toString());
    } else {
        const QString clipboard = QApplication::clipboard()->text();
        // The clipboard is used only when it holds something isHttpLink accepts.
        if (isHttpLink(clipboard))
            link_lineEdit->setText(clipboard);
    }
    ok_pushButton->setFocus();

    restoreWindowGeometry();
}

namespace {

// Whether the link's host has ended: a path, query or fragment follows it.
bool hostIsWhole(const QString &link) {
    // A link without "://" counts as whole, so its credentials are settled at once.
    const int scheme = link.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return true;
    const int end = link.indexOf(QRegularExpression(QStringLiteral("[/?#]")), scheme + 3);
    return end >= 0;
}

} // namespace

void AddLinkWindow::moveLinkCredentials(const QString &text) {
    // One character more or less: a key typed, and the host may go on.
    const bool typed = qAbs(text.size() - m_linkText.size()) == 1;
    m_linkText = text;
    if (typed && !hostIsWhole(text))
        return;
    settleLinkCredentials();
}

void AddLinkWindow::settleLinkCredentials() {
    const QString text = link_lineEdit->text();
    const DbRecord split = withoutLinkCredentials({{QStringLiteral("link"), text}});
    const QString link = split.value(QStringLiteral("link")).toString();
    // An unchanged link means there were no credentials. Returning here also ends the nesting,
    // because the setText below re-enters moveLinkCredentials through textChanged.
    if (link == text)
        return;
    const QString user = split.value(QStringLiteral("download_user")).toString();
    const QString password = split.value(QStringLiteral("download_passwd")).toString();
    // Empty parts never overwrite what the fields already hold.
    if (!user.isEmpty())
        download_user_lineEdit->setText(user);
    if (!password.isEmpty())
        download_pass_lineEdit->setText(password);
    if (!user.isEmpty() || !password.isEmpty())
        download_checkBox->setChecked(true);
    // Also clears the field's undo history, which held the password.
    link_lineEdit->setText(link);
}

void AddLinkWindow::linkLineChanged(const QString &text) {
    // A link whose credentials moved out meanwhile: its clean form was
    // inspected already, and the password is not sent along.
    if (text != link_lineEdit->text())
        return;
    const bool hasLink = !text.isEmpty();
    // Buttons follow every change, so clearing the link disables them again.
    ok_pushButton->setEnabled(hasLink);
    download_later_pushButton->setEnabled(hasLink);
    if (!hasLink)
        return;
    // A link still being typed may hold credentials: never sent along.
    auto *thread = new AddLinkSpiderThread(
        DbRecord{{QStringLiteral("link"), splitLinkCredentials(text).link}});
    connect(thread, &AddLinkSpiderThread::ADDLINKSPIDERSIGNAL, this,
            &AddLinkWindow::addLinkSpiderCallBack);
    // The thread deletes itself once finished; when a registry was given, it is also passed to it.
    // Each change of the link starts its own thread, and each result is applied when it arrives.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (m_registerThread)
        m_registerThread(thread);
    thread->start();
}

void AddLinkWindow::addLinkSpiderCallBack(const QVariantMap &spider_dict) {
    const QString size = spider_dict.value(QStringLiteral("file_size")).toString();
    // An empty size keeps the size shown before.
    if (!size.isEmpty())
        size_label->setText(QCoreApplication::translate("mainwindow_src_ui_tr", "Size: ") + size);
    const QString name = spider_dict.value(QStringLiteral("file_name")).toString();
    // Once the name box is ticked, by the user, the plugin or an earlier result, later results
    // leave the name alone.
    if (!name.isEmpty() && !change_name_checkBox->isChecked()) {
        change_name_lineEdit->setText(name);
        change_name_checkBox->setChecked(true);
    }
}

void AddLinkWindow::endLinkInspection() {
    // Further changes to the link start no more spider threads. Moving the credentials out of the
    // link keeps working.
    disconnect(m_linkInspection);
}

void AddLinkWindow::changeFolder() {
    // The dialog opens at the folder currently in the field.
    chooseFolder(QStringLiteral("Select a directory"), download_folder_lineEdit->text());
}

void AddLinkWindow::changeName(bool checked) {
    change_name_lineEdit->setEnabled(checked);
}

DbRecord AddLinkWindow::addLinkDictionary() const {
    DbRecord record = optionValues();
    // Null when the name box is unticked.
    record.insert(QStringLiteral("out"), change_name_checkBox->isChecked()
                                             ? QVariant(change_name_lineEdit->text())
                                             : QVariant());
    // Adds the port that optionValues leaves out.
    record.insert(QStringLiteral("port"), proxyPortValue(accessFields()));
    return record;
}

void AddLinkWindow::okButtonPressed(bool download_later) {
    // Settled first, so credentials still inside a link being edited reach the fields before the
    // values are read and remembered.
    settleLinkCredentials();
    rememberAccess(accessFields(), *marrowvale_setting);

    // After the callback, close runs closeEvent, which saves the geometry, and then
    // WA_DeleteOnClose deletes the window.
    m_callback(addLinkDictionary(), download_later, add_queue_comboBox->currentText());
    close();
}
