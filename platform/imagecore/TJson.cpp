/*
 * Turns a QVariantMap into compact JSON text and back. Writing starts in mapToJson and recurses
 * through toJson, which stores types JSON lacks as small objects with a fixed set of keys. Reading
 * parses the text and recurses through fromJson, which offers each nested object to wrappedValue
 * before taking it as a plain map. No state is shared, so the two directions agree only through
 * those key sets: a change to one in toJson or userTypeToJson needs the same change in
 * wrappedValue.
 */
#include "TJson.h"

#include "TResource.h"
#include "TSMat.h"

#include <QColor>
#include <QDebug>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointF>
#include <QSizeF>
#include <QUrl>
#include <cmath>
#include <limits>

namespace {

QJsonValue toJson(const QVariant& value);
QVariant fromJson(const QJsonValue& value);

QJsonObject mapToJson(const QVariantMap& map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), toJson(it.value()));
    return object;
}

QJsonArray listToJson(const QVariantList& list)
{
    QJsonArray array;
    for (const QVariant& item : list)
        array.append(toJson(item));
    return array;
}

bool isEnumeration(int type)
{
    // The unknown type is ruled out first because QMetaType::type() returns it for a name that is
    // not registered, and wrappedValue passes that result on unchecked.
    return type != QMetaType::UnknownType && (QMetaType::typeFlags(type) & QMetaType::IsEnumeration);
}

qint64 enumValue(const QVariant& value)
{
    // The variant holds the enum object itself, so it has to be read at the enum's own width.
    // enumVariant uses the same table of sizes; keep the two in step.
    const void* data = value.constData();
    switch (QMetaType::sizeOf(value.userType())) {
    case 1: return *static_cast<const qint8*>(data);
    case 2: return *static_cast<const qint16*>(data);
    case 8: return *static_cast<const qint64*>(data);
    default: return *static_cast<const qint32*>(data);
    }
}

QVariant enumVariant(int type, qint64 number)
{
    // QVariant(type, &v) copies as many bytes as the type has, so v must be exactly that wide.
    // Being a copy, it may come from a local.
    switch (QMetaType::sizeOf(type)) {
    case 1: { const qint8 v = qint8(number); return QVariant(type, &v); }
    case 2: { const qint16 v = qint16(number); return QVariant(type, &v); }
    case 8: { const qint64 v = number; return QVariant(type, &v); }
    default: { const qint32 v = qint32(number); return QVariant(type, &v); }
    }
}

// Whether the number is one of the enum's enumerators: an enum holding any
// other value is undefined, so such a wrapper stays a map.
bool namesEnumerator(int type, const QString& typeName, qint64 number)
{
    const QMetaObject* meta = QMetaType::metaObjectForType(type);
    if (!meta)
        return false;
    // indexOfEnumerator() wants the bare name: "TNode::BlendMode" gives "BlendMode". The caller
    // has already checked for "::"; without it, -1 + 2 would cut off the first letter.
    const QByteArray name = typeName.mid(typeName.lastIndexOf(QLatin1String("::")) + 2).toLatin1();
    const int index = meta->indexOfEnumerator(name.constData());
    return index >= 0 && meta->enumerator(index).valueToKey(int(number)) != nullptr;
}

QJsonValue userTypeToJson(const QVariant& value)
{
    const int type = value.userType();
    // Each enum has a type id of its own, so no case in toJson can list them. One is stored under
    // its full type name, as {"TNode::BlendMode": 0}, which is what wrappedValue looks up again.
    if (isEnumeration(type))
        return QJsonObject{{QString::fromLatin1(QMetaType::typeName(type)), enumValue(value)}};
    if (type == qMetaTypeId<TResource>()) {
        const TResource resource = value.value<TResource>();
        return QJsonObject{{"TResource", QJsonObject{{"name", resource.name()}, {"type", resource.type()}}}};
    }
    if (type == qMetaTypeId<TSMat>())
        return QJsonValue::Null; // images are not stored
    // A script value is unwrapped and sent through toJson again, so a script array or object is
    // stored with its contents.
    if (type == qMetaTypeId<QJSValue>())
        return toJson(value.value<QJSValue>().toVariant());
    // A type that converts to text, such as QDate, is stored as that text and comes back as a
    // QString. One that cannot be converted is reported, and its key stays in the map with a null.
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isNull())
        qWarning() << "TJson::qmapToString() - cannot store a value of type" << value.typeName();
    return json;
}

QJsonValue toJson(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType: case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::LongLong: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return value.toLongLong();
    case QMetaType::ULong: case QMetaType::ULongLong: {
        const qulonglong n = value.toULongLong();
        // Up to 9223372036854775807 the number is kept as an integer. A larger one does not fit a
        // signed 64-bit value and goes through a double, which keeps only 53 significant bits.
        if (n <= qulonglong(std::numeric_limits<qint64>::max()))
            return qint64(n);
        return double(n);
    }
    case QMetaType::Float:
        return double(value.toFloat());
    case QMetaType::Double:
        return value.toDouble();
    // All three come back as a QString, since the text does not record which type it was.
    case QMetaType::QString: case QMetaType::QChar: case QMetaType::QByteArray:
        return value.toString();
    case QMetaType::QStringList: case QMetaType::QVariantList:
        return listToJson(value.toList());
    case QMetaType::QVariantMap: case QMetaType::QVariantHash:
        return mapToJson(value.toMap());
    // Both point types share one form, so a QPoint comes back as a QPointF.
    case QMetaType::QPoint: case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        return QJsonObject{{"x", p.x()}, {"y", p.y()}};
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QJsonObject{{"width", s.width()}, {"height", s.height()}};
    }
    case QMetaType::QSizeF: {
        const QSizeF s = value.toSizeF();
        return QJsonObject{{"width", s.width()}, {"height", s.height()}};
    }
    case QMetaType::QColor: {
        const QColor c = value.value<QColor>();
        return QJsonObject{{"alpha", c.alpha()}, {"blue", c.blue()}, {"green", c.green()}, {"red", c.red()}};
    }
    case QMetaType::QUrl:
        return QJsonObject{{"url", value.toUrl().toString(QUrl::FullyEncoded)}};
    default:
        return userTypeToJson(value);
    }
}

bool hasKeys(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    // Equal size plus every key present means exactly these keys, as long as the caller lists no
    // key twice. So {"x", "y", "z"} does not match {"x", "y"} and stays a map.
    if (object.size() != int(keys.size()))
        return false;
    for (const char* key : keys) {
        if (!object.contains(QLatin1String(key)))
            return false;
    }
    return true;
}

bool allNumbers(const QJsonObject& object)
{
    for (const QJsonValue& v : object) {
        if (!v.isDouble())
            return false;
    }
    return true;
}

bool isIntegral(double d)
{
    // The finite test is needed because floor() of infinity equals infinity and would pass as
    // integral.
    return std::isfinite(d) && std::floor(d) == d;
}

bool isInt(double d)
{
    return isIntegral(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

// A wrapper of a value JSON has no type for, or an invalid QVariant when the
// object is a plain map.
QVariant wrappedValue(const QJsonObject& object)
{
    // Keys and value types alone decide, so a plain nested map of two numbers named x and y is
    // also read as a point.
    if (hasKeys(object, {"x", "y"}) && allNumbers(object))
        return QPointF(object["x"].toDouble(), object["y"].toDouble());
    if (hasKeys(object, {"alpha", "blue", "green", "red"}) && allNumbers(object)) {
        // QColor is invalid with a component outside 0 to 255, so each is clamped and then
        // rounded: 300 gives 255, -5 gives 0 and 127.6 gives 128.
        auto component = [&object](const char* key) { return qRound(qBound(0.0, object[key].toDouble(), 255.0)); };
        return QColor(component("red"), component("green"), component("blue"), component("alpha"));
    }
    if (hasKeys(object, {"url"}) && object["url"].isString())
        return QUrl(object["url"].toString());
    if (hasKeys(object, {"width", "height"}) && allNumbers(object)) {
        const double w = object["width"].toDouble();
        const double h = object["height"].toDouble();
        // QSize and QSizeF are written with the same keys, and the numbers choose between them:
        // 640 by 480 gives a QSize, 640.5 by 480 a QSizeF. A QSizeF that held whole numbers
        // therefore comes back as a QSize.
        if (isInt(w) && isInt(h))
            return QSize(int(w), int(h));
        return QSizeF(w, h);
    }
    if (hasKeys(object, {"TResource"}) && object["TResource"].isObject()) {
        const QJsonObject resource = object["TResource"].toObject();
        if (hasKeys(resource, {"name", "type"}) && resource["name"].isString() && resource["type"].isString())
            return QVariant::fromValue(TResource(resource["name"].toString(), resource["type"].toString()));
    }
    if (object.size() == 1) {
        const QString typeName = object.begin().key();
        const QJsonValue number = object.begin().value();
        // Enumerators are ints; a number beyond them, or between them, names none.
        if (typeName.contains("::") && number.isDouble() && isInt(number.toDouble())) {
            // A name that is not registered yields the unknown type, which isEnumeration refuses,
            // and the object stays a map with one entry.
            const int type = QMetaType::type(typeName.toLatin1());
            const qint64 value = qint64(number.toDouble());
            if (isEnumeration(type) && namesEnumerator(type, typeName, value))
                return enumVariant(type, value);
        }
    }
    return QVariant();
}

QVariantMap mapFromJson(const QJsonObject& object)
{
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), fromJson(it.value()));
    return map;
}

QVariant numberFromJson(const QJsonValue& value)
{
    const QVariant number = value.toVariant(); // qlonglong for integral texts, else double
    if (number.userType() == QMetaType::LongLong) {
        const qlonglong n = number.toLongLong();
        // int is the usual type of a parameter, so a number that fits is narrowed: 5 becomes an
        // int, 3000000000 stays a qlonglong.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return int(n);
        return n;
    }
    return number.toDouble();
}

QVariant fromJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return numberFromJson(value);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        const QVariant wrapped = wrappedValue(object);
        return wrapped.isValid() ? wrapped : QVariant(mapFromJson(object));
    }
    // Null ends here as an invalid QVariant; mapFromJson still keeps its key.
    default:
        return QVariant();
    }
}

} // namespace

QVariantMap TJson::stringToQMap(const QString& json)
{
    QString error;
    const QVariantMap map = stringToQMap(json, error);
    if (!error.isEmpty())
        qWarning() << "TJson::stringToQMap() -" << error;
    return map;
}

QVariantMap TJson::stringToQMap(const QString& json, QString& error)
{
    // Cleared first, so a string used again does not keep an old error. An empty map with an empty
    // error means the text was a valid "{}".
    error.clear();
    if (json.trimmed().isEmpty()) {
        error = QStringLiteral("not JSON: the text is empty");
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        // The offset counts bytes of the UTF-8 text, not characters of the QString.
        error = QStringLiteral("not JSON: %1 at offset %2").arg(parse.errorString()).arg(parse.offset);
        return {};
    }
    if (!document.isObject()) {
        error = QStringLiteral("not a JSON object");
        return {};
    }
    // The outermost object skips wrappedValue, so {"x":1,"y":2} as the whole text stays a map.
    return mapFromJson(document.object());
}

QString TJson::qmapToString(const QVariantMap& map)
{
    return QString::fromUtf8(QJsonDocument(mapToJson(map)).toJson(QJsonDocument::Compact));
}
