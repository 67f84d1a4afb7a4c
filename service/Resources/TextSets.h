#pragma once

#include <QMutex>
#include <QString>
#include <QTranslator>

#include <map>

namespace zavo {

/// The compiled text sets: a neutral one that holds every key, and one a culture. Each is loaded on first use.
/// Any thread may read them: the failures of work on a worker thread are told in the UI culture too.
class TextSets
{
public:
    /// The key's text in the culture (the UI culture when empty), else its neutral text. Null for an unknown key.
    QString GetString(const QString &key, const QString &culture = {});

    QString uiCulture() const;
    void setUiCulture(const QString &culture);

private:
    const QTranslator &set(const QString &fileName);

    mutable QMutex m_mutex;
    QString m_uiCulture = "en-US";
    std::map<QString, QTranslator> m_sets;
};

} // namespace zavo
