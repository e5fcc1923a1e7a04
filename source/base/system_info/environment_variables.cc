#include "base/system_info/environment_variables.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

namespace base {

namespace {

constexpr char kMask[] = "********";

} // namespace

bool EnvironmentVariables::looksSecret(const QString& name, const QString& value)
{
    static const char* const kSecretWords[] = { "PASS", "SECRET", "TOKEN", "KEY", "CREDENTIAL" };
    const QString upper = name.toUpper();
    for (const char* word : kSecretWords)
    {
        if (upper.contains(QLatin1String(word)))
            return true;
    }
    // A URL with a user and password in it, as proxy settings often carry.
    static const QRegularExpression kUrlWithCredentials(
        QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://[^/@\\s]*:[^/@\\s]*@"));
    return kUrlWithCredentials.match(value).hasMatch();
}

void EnvironmentVariables::fill(const QStringList& environment,
                                proto::system_info::EnvironmentVariables* variables)
{
    for (const QString& entry : environment)
    {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 1)
            continue;
        const QString name = entry.left(equals);
        if (name.startsWith(QLatin1String("TELVO_")))
            continue;
        const QString value = entry.mid(equals + 1);
        proto::system_info::EnvironmentVariables_Variable* variable = variables->add_variable();
        variable->set_name(name.toStdString());
        variable->set_value(looksSecret(name, value) && !value.isEmpty() ? std::string(kMask)
                                                                         : value.toStdString());
    }
}

void EnvironmentVariables::fill(proto::system_info::EnvironmentVariables* variables)
{
    fill(QProcessEnvironment::systemEnvironment().toStringList(), variables);
}

} // namespace base
