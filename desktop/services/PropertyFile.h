#pragma once

#include "service/stores/IPropertyStore.h"

#include <QJsonObject>

namespace zavo {

/// Properties in a JSON file, which keeps their types. Each change replaces the file atomically.
class PropertyFile : public IPropertyStore
{
public:
    enum class Writing { AtOnce, FromFirstSave };

    /// A missing or damaged file holds nothing.
    explicit PropertyFile(QString path, Writing writing = Writing::AtOnce);
    ~PropertyFile() override;

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    /// Writes what was held back, or what an earlier attempt could not write.
    void save();

private:
    QString m_path;
    Writing m_writing;
    QJsonObject m_values;
    QJsonObject m_saved;
};

} // namespace zavo
