#include "platform/SettingsProfile.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

QString KeyOf(std::string_view section, std::string_view entry)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
           QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

QString TextOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8Of(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

CSettingsProfile::CSettingsProfile(std::string_view organization, std::string_view application)
    : m_pSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              TextOf(organization), TextOf(application)))
{
}

CSettingsProfile::~CSettingsProfile()
{
    m_pSettings->sync();
}

std::uint32_t CSettingsProfile::GetProfileInt(std::string_view section, std::string_view entry,
                                              int def)
{
    const QVariant value = m_pSettings->value(KeyOf(section, entry));
    switch (value.typeId()) {
    case QMetaType::QString:
        // What a file holds, possibly edited by hand.
        if (const auto number = ParseProfileInt(Utf8Of(value.toString())))
            return *number;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // What the registry holds, or a value written earlier in this run.
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok && number >= -2147483648LL && number <= 4294967295LL)
            return static_cast<std::uint32_t>(number);
        break;
    }
    default:
        break;
    }
    return static_cast<std::uint32_t>(def);
}

bool CSettingsProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value)
{
    // An int: the registry takes it as a DWORD, a file as its decimal text.
    m_pSettings->setValue(KeyOf(section, entry), value);
    return m_pSettings->status() == QSettings::NoError;
}

std::string CSettingsProfile::GetProfileString(std::string_view section, std::string_view entry,
                                               std::string_view def)
{
    const QVariant value = m_pSettings->value(KeyOf(section, entry));
    if (!value.isValid())
        return std::string(def);
    // A person who typed an unquoted comma into the file made it a list; give the text back.
    if (value.typeId() == QMetaType::QStringList)
        return Utf8Of(value.toStringList().join(QStringLiteral(", ")));
    return Utf8Of(value.toString());
}

bool CSettingsProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                          std::string_view value)
{
    m_pSettings->setValue(KeyOf(section, entry), TextOf(value));
    return m_pSettings->status() == QSettings::NoError;
}

bool CSettingsProfile::Flush()
{
    m_pSettings->sync();
    // The status keeps the first error met, the reading included: a file that a person's
    // edit made unreadable in part (FormatError) is still written. So an access error
    // fails, and any earlier error is settled by asking whether the store can be written.
    const QSettings::Status status = m_pSettings->status();
    if (status == QSettings::AccessError)
        return false;
    return status == QSettings::NoError || m_pSettings->isWritable();
}

std::string CSettingsProfile::GetLocation() const
{
    return Utf8Of(m_pSettings->fileName());
}
