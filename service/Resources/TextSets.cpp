/*
 * Looks up texts by key in translation files, which are loaded on demand and then kept. A lookup
 * tries the culture's file first and the neutral one second. One mutex guards both the culture and
 * the loaded sets.
 */
#include "service/Resources/TextSets.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace zavo {

QString TextSets::GetString(const QString &key, const QString &culture)
{
    const QByteArray id = key.toUtf8();
    const QMutexLocker lock(&m_mutex);
    // A reference to m_uiCulture, not a copy, so it may be used only while the lock is held.
    const QString &wanted = culture.isEmpty() ? m_uiCulture : culture;
    const QString text = set("Lang." + wanted + ".qm").translate(nullptr, id.constData());
    return text.isNull() ? set("Lang.qm").translate(nullptr, id.constData()) : text;
}

QString TextSets::uiCulture() const
{
    const QMutexLocker lock(&m_mutex);
    return m_uiCulture;
}

void TextSets::setUiCulture(const QString &culture)
{
    const QMutexLocker lock(&m_mutex);
    m_uiCulture = culture;
}

/// Empty when there is no such file.
const QTranslator &TextSets::set(const QString &fileName)
{
    // The caller must hold m_mutex; locking it again here would deadlock. The translator is built
    // inside the map because a QObject cannot be copied or moved, and map entries stay in place,
    // so the returned reference remains good. A missing file leaves an empty translator, so the
    // folder is searched once for each name.
    const auto [entry, isNew] = m_sets.try_emplace(fileName);
    QTranslator &translator = entry->second;
    if (isNew) {
        // Culture codes come from the service, and their case does not count.
        for (const QFileInfo &file : QDir(":/texts").entryInfoList()) {
            if (file.fileName().compare(fileName, Qt::CaseInsensitive) == 0 && !translator.load(file.filePath()))
                qWarning("The text set %s cannot be read.", qPrintable(file.fileName()));
        }
    }
    return translator;
}

} // namespace zavo
