// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "buildconfig.h"

namespace {

// Value options take an argument; Flag options take none.
enum class Kind { Value, Flag };

struct OptionDefinition {
    const char *name;
    Kind kind;
    // Value options set this member, and Flag options set flag; --parent-window is a Value with
    // only a flag pointer, so its argument is read and then only browserInvoked is set.
    std::optional<QString> CommandLineOptions::*value;
    bool CommandLineOptions::*flag;
    const char *help;
};

// The help texts are part of the interface; keep them byte for byte.
const OptionDefinition kOptions[] = {
    {"--link", Kind::Value, &CommandLineOptions::link, nullptr,
     "Download link.(Use \"\" for links)"},
    {"--referer", Kind::Value, &CommandLineOptions::referer, nullptr,
     "Set an http referrer (Referer). This affects all http/https downloads.  If * is given, "
     "the download URI is also used as the referrer."},
    {"--cookie", Kind::Value, &CommandLineOptions::cookie, nullptr, "Cookie"},
    {"--agent", Kind::Value, &CommandLineOptions::agent, nullptr,
     "Set user agent for HTTP(S) downloads.  Default: aria2/$VERSION, $VERSION is replaced by "
     "package version."},
    {"--headers", Kind::Value, &CommandLineOptions::headers, nullptr,
     "Append HEADER to HTTP request header. "},
    {"--name", Kind::Value, &CommandLineOptions::name, nullptr,
     "The  file  name  of  the downloaded file. "},
    {"--default", Kind::Flag, nullptr, &CommandLineOptions::restoreDefault,
     "restore default setting"},
    {"--clear", Kind::Flag, nullptr, &CommandLineOptions::clear,
     "Clear download list and user setting!"},
    {"--tray", Kind::Flag, nullptr, &CommandLineOptions::tray,
     "Marrowvale is starting in tray icon. It's useful when you want to put marrowvale in "
     "system's startup."},
    {"--parent-window", Kind::Value, nullptr, &CommandLineOptions::browserInvoked,
     "this switch is used for chrome native messaging in Windows"},
    {"--version", Kind::Flag, nullptr, &CommandLineOptions::version,
     "show program's version number and exit"},
};

// Exact match on the whole name, so an abbreviation gets nullptr.
const OptionDefinition *findOption(const QString &name) {
    for (const OptionDefinition &option : kOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The text after the option name, upper-cased, as usage lines show values.
QString metaVariable(const OptionDefinition &option) {
    // "--parent-window" becomes "parent-window", then "PARENT-WINDOW", then "PARENT_WINDOW".
    return QString::fromLatin1(option.name)
        .mid(2)
        .toUpper()
        .replace(QLatin1Char('-'), QLatin1Char('_'));
}

// For example, "argument --link: expected one argument".
QString usageError(const OptionDefinition &option, const char *what) {
    return QStringLiteral("argument ") + QLatin1String(option.name) + QStringLiteral(": ") +
           QLatin1String(what);
}

} // namespace

// One pass over the arguments; only the first error is kept, and any argument that matches no
// option, such as a bare word, sets browserInvoked.
CommandLineOptions parseCommandLine(const QStringList &arguments) {
    CommandLineOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            options.help = true;
            continue;
        }
        // '=' splits only arguments that start with "--": "--name=a.bin" looks up "--name" with
        // the value "a.bin", while "-x=1" is looked up whole.
        const int equals =
            argument.startsWith(QLatin1String("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        const OptionDefinition *option = findOption(equals < 0 ? argument : argument.left(equals));
        if (!option) {
            options.browserInvoked = true;
            continue;
        }
        if (option->kind == Kind::Flag) {
            // A flag given "=value" is still set, with the error recorded.
            if (equals >= 0 && options.error.isEmpty())
                options.error = usageError(*option, "ignored explicit argument");
            options.*(option->flag) = true;
            continue;
        }
        std::optional<QString> value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !(arguments.at(i + 1).startsWith(QLatin1Char('-')) &&
                                                 arguments.at(i + 1).size() > 1)) {
            // The pre-increment consumes the value so the loop does not read it again as an
            // option.
            value = arguments.at(++i);
        }
        if (!value) {
            if (options.error.isEmpty())
                options.error = usageError(*option, "expected one argument");
            continue;
        }
        // For example, "--parent-window=x" only sets browserInvoked to true, and "x" is dropped.
        if (option->value)
            options.*(option->value) = value;
        else
            options.*(option->flag) = true;
    }
    return options;
}

// Value options show their meta-variable, as in "--link LINK".
QList<OptionHelp> commandLineOptionHelp() {
    QList<OptionHelp> options{
        {QStringLiteral("-h, --help"), QStringLiteral("show this help message and exit")}};
    for (const OptionDefinition &option : kOptions) {
        QString invocation = QLatin1String(option.name);
        if (option.kind == Kind::Value)
            invocation += QLatin1Char(' ') + metaVariable(option);
        options.append({invocation, QLatin1String(option.help)});
    }
    return options;
}

QString commandLineHelp(const QString &programName) {
    QString usage = QStringLiteral("usage: ") + programName;
    QString lines;
    for (const OptionHelp &option : commandLineOptionHelp()) {
        // The usage line names each option once: "-h" for "-h, --help".
        usage += QStringLiteral(" [") + option.invocation.section(QLatin1Char(','), 0, 0) +
                 QLatin1Char(']');
        // "  --link LINK" is 13 characters, so it is padded to 24; "  --parent-window
        // PARENT_WINDOW" has 31, so its help goes on the next line, indented 24 spaces.
        const QString invocation = QStringLiteral("  ") + option.invocation;
        // Help texts start in one column; a long invocation gets a line of its own.
        if (invocation.size() <= 20)
            lines += invocation.leftJustified(24) + option.help + QLatin1Char('\n');
        else
            lines += invocation + QLatin1Char('\n') + QString(24, QLatin1Char(' ')) + option.help +
                     QLatin1Char('\n');
    }
    return usage + QStringLiteral("\n\n") + commandLineDescription() +
           QStringLiteral("\n\noptions:\n") + lines;
}

QString commandLineDescription() {
    return QStringLiteral("Marrowvale Download Manager");
}

QString versionText() {
    return QStringLiteral("Marrowvale Download Manager ") + QStringLiteral(MARROWVALE_VERSION);
}
