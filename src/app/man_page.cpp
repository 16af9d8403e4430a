// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page marrowvale.1 at build time from the program's own
// help texts, so the page cannot drift from --help.
#include "buildconfig.h"
#include "command_line.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Text safe for a roff line: backslashes and hyphens escaped, and no line
// starting with a control character.
QString roff(const QString &text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

// "--link LINK" as bold option and italic value; "-h, --help" as two options.
QString invocationLine(const QString &invocation) {
    QStringList parts;
    for (const QString &name : invocation.split(QStringLiteral(", "))) {
        const QString option = name.section(QLatin1Char(' '), 0, 0);
        const QString value = name.section(QLatin1Char(' '), 1);
        parts.append(QStringLiteral("\\fB") + roff(option) + QStringLiteral("\\fR") +
                     (value.isEmpty()
                          ? QString()
                          : QStringLiteral(" \\fI") + roff(value) + QStringLiteral("\\fR")));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fputs("usage: marrowvale_man_page OUTPUT DATE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("marrowvale_man_page: cannot write the page\n", stderr);
        return 1;
    }
    QTextStream page(&file);
    page.setCodec("UTF-8");
    const QString date = QString::fromLocal8Bit(argv[2]);
    page << ".TH MARROWVALE 1 \"" << date << "\" \"Marrowvale " << MARROWVALE_VERSION
         << "\" \"User Commands\"\n"
         // Neither hyphenated nor stretched: the help texts read as --help prints them.
         << ".nh\n.ad l\n"
         << ".SH NAME\nmarrowvale \\- " << roff(commandLineDescription()) << '\n'
         << ".SH SYNOPSIS\n.B marrowvale\n";
    for (const OptionHelp &option : commandLineOptionHelp())
        page << "[" << invocationLine(option.invocation.section(QStringLiteral(", "), 0, 0))
             << "]\n";
    page << ".SH DESCRIPTION\n"
         << roff(commandLineDescription())
         << " keeps a list of downloads and hands them to the download engine "
            "\\fBaria2c\\fR(1), which it starts and drives itself. "
            "It runs once per user: a second start hands its link, or a request to show "
            "the window, to the running one and ends.\n"
         << ".SH OPTIONS\n";
    for (const OptionHelp &option : commandLineOptionHelp())
        page << ".TP\n" << invocationLine(option.invocation) << '\n' << roff(option.help) << '\n';
    page << ".SH SEE ALSO\n\\fBaria2c\\fR(1), \\fByt\\-dlp\\fR(1), \\fBffmpeg\\fR(1)\n";
    page.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
