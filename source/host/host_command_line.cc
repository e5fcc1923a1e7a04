#include "host/host_command_line.h"

#include <QCommandLineParser>
#include <QStringList>

namespace host {

namespace {

struct OptionLine
{
    const char* name;
    const char* value; // Null for a switch.
    const char* text;
};

constexpr OptionLine kRoles[] = {
    { "service", nullptr, "run the host service (as root; systemd starts it)" },
    { "install", nullptr, "install the service's systemd unit and enable it" },
    { "remove", nullptr, "stop the service and remove its systemd unit" },
    { "start", nullptr, "start the service" },
    { "stop", nullptr, "stop the service" },
    { "agent", "TYPE", "run an agent of the service: desktop, file or terminal" },
    { "sys-info", nullptr, "open the system-information window" },
    { "version", nullptr, "print the version and exit" },
};

constexpr OptionLine kTrayOptions[] = {
    { "hidden", nullptr, "start in the notification area only; waits up to 60 s for the display" },
    { "config", nullptr, "open the settings dialog alone" },
    { "security-log", nullptr, "open the security log alone" },
    { "export", "FILE", "write the settings to FILE" },
    { "import", "FILE", "read the settings from FILE" },
    { "silent", nullptr, "show no message during --import or --export" },
    { "update", nullptr, "check for an update and install it (administrator rights)" },
    { "channel", "NAME", "the update channel of --update: stable, beta or alpha" },
    { "locale", "CODE", "the interface language, \"de\" for instance" },
    // The tray gives its privileged copies the display this way; Qt's X11 platform reads it.
    { "display", "DISPLAY", "the X display, in place of $DISPLAY (single dash: -display)" },
};

void addOptions(QCommandLineParser& parser, const OptionLine* begin, const OptionLine* end)
{
    for (const OptionLine* line = begin; line != end; ++line)
    {
        parser.addOption(line->value ? QCommandLineOption(line->name, line->text, line->value)
                                     : QCommandLineOption(line->name, line->text));
    }
}

void appendLines(QString& text, const OptionLine* begin, const OptionLine* end)
{
    for (const OptionLine* line = begin; line != end; ++line)
    {
        QString option = QStringLiteral("--") + line->name;
        if (line->value)
            option += QLatin1Char(' ') + line->value;
        text += QStringLiteral("  %1 %2\n").arg(option, -20).arg(line->text);
    }
}

} // namespace

HostCommandLine::HostCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // "-display" is one option, as Qt's own platform plugin reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList { "h", "help" }));
    addOptions(parser, std::begin(kRoles), std::end(kRoles));
    addOptions(parser, std::begin(kTrayOptions), std::end(kTrayOptions));

    if (!parser.parse(arguments))
    {
        verdict_ = Verdict::UNKNOWN_OPTION;
        error_ = parser.errorText();
        return;
    }
    // The role is chosen from the words as they stand: another spelling that the parser takes
    // ("-service", "--agent=file") would start the tray interface in its place.
    for (const QString& argument : arguments.mid(1))
    {
        if (argument == "--")
            break;
        if (!argument.startsWith('-'))
            continue;
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
        for (const OptionLine& role : kRoles)
        {
            if (name != QLatin1String(role.name) || argument == "--" + name)
                continue;
            verdict_ = Verdict::UNKNOWN_OPTION;
            const QString spelling = role.value ? QString("--%1 %2").arg(name, role.value) : "--" + name;
            error_ = QStringLiteral("Unknown option '%1': the role is written %2.").arg(argument, spelling);
            return;
        }
    }
    if (parser.isSet("help"))
    {
        verdict_ = Verdict::HELP;
    }
    else if (!parser.positionalArguments().isEmpty())
    {
        // No role takes words of its own: one that is there was meant for something else.
        verdict_ = Verdict::UNKNOWN_OPTION;
        error_ = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        return;
    }
    display_ = parser.value("display");
}

// static
QString HostCommandLine::usage()
{
    QString text = QStringLiteral(
        "Usage: telvo_host [ROLE] [OPTION]...\n"
        "Telvo Host accepts remote desktop connections to this computer.\n"
        "\n"
        "Roles (the first one given decides; with none, the tray interface of the desktop's user starts):\n");
    appendLines(text, std::begin(kRoles), std::end(kRoles));
    text +=
        QStringLiteral("  %1 %2\n").arg(QStringLiteral("-h, --help"), -20).arg("print this help and exit");
    text += QStringLiteral("\nOptions of the tray interface:\n");
    appendLines(text, std::begin(kTrayOptions), std::end(kTrayOptions));
    text += QStringLiteral("\nSee telvo_host(1).\n");
    return text;
}

} // namespace host
