#include "desktop/services/PropertyFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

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
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(m_values).toJson()) >= 0 && file.commit())
        m_saved = m_values;
    else
        qWarning("%s could not be written: %s", qUtf8Printable(m_path), qUtf8Printable(file.errorString()));
}

} // namespace zavo
