#pragma once

#include <QSqlQueryModel>
#include <QVector>

// The model behind the normative table. The library fills it with setQuery; the
// model then reads every row at once and keeps its own copy of the values, so the
// table holds all its rows (QSqlQueryModel alone fetches them in batches of 256) and
// keeps them when a later library call registers the database connection anew,
// which finalises the statement the rows came from.
class VelNormTableModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit VelNormTableModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;

protected:
    void queryChange() override;

private:
    QVector<QVector<QVariant>> m_rows;
};
