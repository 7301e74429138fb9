#pragma once

#include <QSqlRelationalTableModel>

// A relational table model on the application's default SQL connection,
// offered to QML as it is.
class TSqlModel : public QSqlRelationalTableModel
{
    Q_OBJECT

public:
    using QSqlRelationalTableModel::QSqlRelationalTableModel;
};
