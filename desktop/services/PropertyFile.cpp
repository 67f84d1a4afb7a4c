#include "desktop/services/PropertyFile.h"

#include "desktop/files/ReplaceFile.h"

#include <QFile>
#include <QJsonDocument>

namespace zavo {

PropertyFile::PropertyFile(QString path, Writing writing)
    : m_path(std::move(path))
    , m_writing(writing)
{
    if (QFile file(m_path); file.open(QIODevice::ReadOnly))
        m_values = m_saved = QJsonDocument::fromJson(file.readAll()).object();
}

PropertyFile::~PropertyFile()
{
    save();
}

QVariant PropertyFile::value(const QString &key) const
{
    return m_values.contains(key) ? m_values[key].toVariant() : QVariant();
}

void PropertyFile::setValue(const QString &key, const QVariant &value)
{
    m_values[key] = QJsonValue::fromVariant(value);
    if (m_writing == Writing::AtOnce)
        save();
}

void PropertyFile::remove(const QString &key)
{
    m_values.remove(key);
    if (m_writing == Writing::AtOnce)
        save();
}

void PropertyFile::save()
{
    m_writing = Writing::AtOnce;
    if (m_values == m_saved)
        return;
    if (const auto problem = replaceFile(m_path, QJsonDocument(m_values).toJson()))
        qWarning("%s could not be written: %s", qUtf8Printable(m_path), qUtf8Printable(*problem));
    else
        m_saved = m_values;
}

} // namespace zavo
