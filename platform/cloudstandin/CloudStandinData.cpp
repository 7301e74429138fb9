#include "CloudStandinData.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <QUuid>

namespace {

const QUuid accountNamespace(QStringLiteral("{6b1f3c2e-58d4-4a9e-9f0b-2c7d5e8a1b43}"));

QJsonObject failure(const QString& message)
{
    return QJsonObject{{"error", true}, {"results", message}};
}

// The key a row is kept under: its guid or uid, else its link columns.
QString rowKey(const QJsonObject& row)
{
    for (const char* name : {"guid", "uid"}) {
        if (row.contains(QLatin1String(name)))
            return row.value(QLatin1String(name)).toVariant().toString();
    }
    QStringList parts;
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (it.key().endsWith(QLatin1String("_guid")) || it.key().endsWith(QLatin1String("_uid")))
            parts << it.key() + '=' + it.value().toVariant().toString();
    }
    return parts.join('|');
}

// Creation order of the store's tables, for replies before any push named one.
const QStringList defaultTableOrder = {
    "user", "userPermission", "user_permission", "machine", "resource_type", "string_type", "resource", "module",
    "internationalString", "nodeType", "presetCategory", "ownStatus", "pack", "resourceExtension", "resourceType",
    "resource_extension_type", "textureCategoryGroup", "textureCategory", "texture", "preset", "favorite_preset",
    "module_nodeType", "own_pack", "pack_nodeType", "pack_texture", "presetMeta_te", "preset_category",
    "preset_texture", "depend_nodeType", "download_preset", "user_machine"};

} // namespace

void CloudStandinData::addAccount(const Account& account)
{
    m_accounts.append(account);
}

bool CloudStandinData::loadAccounts(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(',');
        if (fields.size() != 5 || fields.at(0).isEmpty()) {
            *error = QStringLiteral("line %1: expected user,password,email,true name,display name").arg(number);
            return false;
        }
        addAccount({fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4)});
    }
    return true;
}

const CloudStandinData::Account* CloudStandinData::findAccount(const QString& nameOrEmail) const
{
    for (const Account& account : m_accounts) {
        if (account.username == nameOrEmail || account.email == nameOrEmail)
            return &account;
    }
    return nullptr;
}

QString CloudStandinData::userGuid(const QString& username) const
{
    const Account* account = findAccount(username);
    return account ? QUuid::createUuidV5(accountNamespace, account->username).toString(QUuid::WithoutBraces)
                   : QString();
}

QJsonObject CloudStandinData::userObject(const Account& account) const
{
    return QJsonObject{{"guid", userGuid(account.username)}, {"username", account.username}, {"public", 0}};
}

QByteArray CloudStandinData::passwordCheck(const QString& user, const QString& pass, const QString& auth) const
{
    const Account* account = findAccount(user);
    if (!account || account->password != pass || auth != m_authKey)
        return "failure";
    return QStringList({"success", account->trueName, account->email, account->displayName}).join(',').toUtf8();
}

QJsonObject CloudStandinData::login(const QJsonObject& body)
{
    const Account* account = findAccount(body.value("username").toString());
    if (!account || account->password != body.value("password").toString()
        || body.value("auth").toString() != m_authKey)
        return failure(QStringLiteral("wrong credentials"));
    const QString token = body.value("authToken").toString();
    if (token.isEmpty())
        return failure(QStringLiteral("no token"));
    m_tokens.insert(token, userGuid(account->username));
    return QJsonObject{{"error", false}, {"results", QJsonArray{userObject(*account)}}};
}

QJsonObject CloudStandinData::authUser(const QJsonObject& body) const
{
    const QString token = body.value("token").toString();
    const QString guid = m_tokens.value(token);
    if (token.isEmpty() || guid.isEmpty() || guid != body.value("created_by").toString())
        return failure(QStringLiteral("unknown token"));
    for (const Account& account : m_accounts) {
        if (userGuid(account.username) == guid)
            return QJsonObject{{"error", false}, {"results", userObject(account)}};
    }
    return failure(QStringLiteral("unknown user"));
}

QJsonObject CloudStandinData::unAuthUser(const QJsonObject& body)
{
    m_tokens.remove(body.value("token").toString());
    return QJsonObject{{"error", false}};
}

QByteArray CloudStandinData::push(const QString& user, const QString& machine, const QJsonObject& changeSet)
{
    m_machineUsers.insert(machine, user);
    const QJsonArray order = changeSet.value("tableOrder").toArray();
    if (!order.isEmpty()) {
        m_tableOrder.clear();
        for (const QJsonValue& entry : order)
            m_tableOrder << entry.toObject().value("name").toString();
    }
    for (auto it = changeSet.begin(); it != changeSet.end(); ++it) {
        if (it.key() == QLatin1String("tableOrder") || !it.value().isArray())
            continue;
        for (const QJsonValue& value : it.value().toArray()) {
            const QJsonObject row = value.toObject();
            m_tables[it.key()].insert(rowKey(row), Row{row, user});
        }
    }
    return syncReply(user);
}

QByteArray CloudStandinData::pull(const QString& machine) const
{
    return syncReply(m_machineUsers.value(machine));
}

QJsonArray CloudStandinData::rows(const QString& table) const
{
    QJsonArray list;
    for (const Row& row : m_tables.value(table))
        list.append(row.values);
    return list;
}

QByteArray CloudStandinData::syncReply(const QString& user) const
{
    Tables own;
    if (!user.isEmpty()) {
        for (auto table = m_tables.begin(); table != m_tables.end(); ++table) {
            for (auto row = table->begin(); row != table->end(); ++row) {
                if (row->owner == user)
                    own[table.key()].insert(row.key(), *row);
            }
        }
    }
    return "{\"error\":false,\"userData\":" + ordered(own) + ",\"sharedData\":" + ordered(sharedData(user)) + "}";
}

// Presets other users shared, as new to this user (local 0), with the rows they name.
CloudStandinData::Tables CloudStandinData::sharedData(const QString& user) const
{
    Tables out;
    for (const Row& row : m_tables.value("preset")) {
        const QString sharedBy = row.values.value("shared_by").toString();
        if (sharedBy.isEmpty() || sharedBy == user || row.owner == user)
            continue;
        QJsonObject preset = row.values;
        preset.insert("local", 0);
        const QString guid = preset.value("guid").toString();
        out["preset"].insert(guid, Row{preset, row.owner});
        for (const char* column : {"created_by", "shared_by"})
            addNamed(out, "user", "guid", preset.value(QLatin1String(column)).toString());
        for (const char* column : {"name_guid", "description_guid"}) {
            addNamed(out, "string_type", "guid", preset.value(QLatin1String(column)).toString());
            addNamed(out, "internationalString", "string_type_guid", preset.value(QLatin1String(column)).toString());
        }
        addNamed(out, "nodeType", "guid", preset.value("parentNode_guid").toString());
        addNamed(out, "resource_type", "guid", preset.value("image_guid").toString());
        addNamed(out, "resource", "resource_type_guid", preset.value("image_guid").toString());
        addNamed(out, "preset_category", "preset_guid", guid);
        for (const Row& link : m_tables.value("preset_category")) {
            if (link.values.value("preset_guid").toString() == guid)
                addNamed(out, "presetCategory", "guid", link.values.value("presetCategory_guid").toString());
        }
    }
    for (const Row& category : out.value("presetCategory")) {
        addNamed(out, "string_type", "guid", category.values.value("name_guid").toString());
        addNamed(out, "internationalString", "string_type_guid", category.values.value("name_guid").toString());
    }
    return out;
}

void CloudStandinData::addNamed(Tables& out, const QString& table, const QString& column, const QString& value) const
{
    if (value.isEmpty())
        return;
    const auto rows = m_tables.value(table);
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->values.value(column).toVariant().toString() == value)
            out[table].insert(it.key(), *it);
    }
}

// Tables in the order the store created them, so that referenced rows come first.
QByteArray CloudStandinData::ordered(const Tables& tables) const
{
    QStringList names = m_tableOrder.isEmpty() ? defaultTableOrder : m_tableOrder;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (!names.contains(it.key()))
            names << it.key();
    }
    QByteArrayList members;
    for (const QString& name : names) {
        if (!tables.contains(name))
            continue;
        QJsonArray list;
        for (const Row& row : tables.value(name))
            list.append(row.values);
        members << QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':'
                       + QJsonDocument(list).toJson(QJsonDocument::Compact);
    }
    return '{' + members.join(',') + '}';
}
