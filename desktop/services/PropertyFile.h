#pragma once

#include "service/stores/IPropertyStore.h"

#include <QJsonObject>

namespace zavo {

/// Properties in a JSON file, which keeps their types. Each change replaces the file atomically.
class PropertyFile : public IPropertyStore
{
public:
    /// A missing or damaged file holds nothing.
    explicit PropertyFile(QString path);
    ~PropertyFile() override;

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    /// Writes what an earlier attempt could not.
    void save();

private:
    QString m_path;
    QJsonObject m_values;
    QJsonObject m_saved;
};

} // namespace zavo
