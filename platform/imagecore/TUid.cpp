/*
 * Hands out process-wide ids and computes 32-bit hashes of parameter values. The hash() overloads
 * feed a seed and their values, in a fixed order, into one running Hasher, so order counts as well
 * as content. Variants are dispatched by type, and types that can express the same value share a
 * tag, so that an int and an equal double hash alike. The ids have nothing to do with the hashes;
 * they come from an atomic counter.
 */
#include "TUid.h"

#include "TSMat.h"

#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QSizeF>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// FNV-1a over the bytes of every value fed in, each value preceded by a tag so
// that values of different kinds cannot collide by their bytes alone.
class Hasher
{
public:
    // The seed is hashed like a value, on top of the fixed starting state, so a seed of 0 still
    // changes the hash.
    explicit Hasher(uint seed) { add(seed); }

    void addBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 16777619u;
        }
    }
    // Callers cast to quint32 because a plain int converts equally well to several overloads, and
    // the call would be ambiguous.
    void add(quint32 value) { addBytes(&value, sizeof value); }
    void add(quint64 value) { addBytes(&value, sizeof value); }
    // Equal numbers give equal bytes: -0 is folded to +0, every NaN to one NaN.
    void add(double value)
    {
        if (value == 0.0)
            value = 0.0;
        else if (std::isnan(value))
            value = std::numeric_limits<double>::quiet_NaN();
        quint64 bits;
        // memcpy takes the bit pattern without breaking the aliasing rules.
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(const QString& text)
    {
        // The length keeps neighbours apart: "ab", "c" and "a", "bc" would otherwise feed the same
        // characters.
        add(quint32(text.size()));
        addBytes(text.constData(), size_t(text.size()) * sizeof(QChar));
    }
    void add(const QByteArray& bytes)
    {
        add(quint32(bytes.size()));
        addBytes(bytes.constData(), size_t(bytes.size()));
    }
    void add(const QVariant& value);

    uint result() const { return m_hash; }

private:
    // Tags are written on the variant path; the typed add() overloads feed bare bytes. Renumbering
    // the tags changes the hashes of variants.
    enum Tag : quint32 { Invalid = 1, Number, Bool, Text, Bytes, Point, Size, Color, Url, List, Map, Image, User };

    void tag(Tag t) { add(quint32(t)); }
    void addUserType(const QVariant& value);

    uint m_hash = 2166136261u;
};

void Hasher::add(const QVariant& value)
{
    const int type = value.userType();
    switch (type) {
    case QMetaType::UnknownType:
        tag(Invalid);
        return;
    case QMetaType::Bool:
        // A tag of its own keeps true apart from the number 1.
        tag(Bool);
        add(quint32(value.toBool()));
        return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        tag(Number);
        // These types all go through double, so int 2, qint64 2 and double 2.0 hash alike.
        add(value.toDouble());
        return;
    case QMetaType::QString: case QMetaType::QChar:
        tag(Text);
        add(value.toString());
        return;
    case QMetaType::QByteArray:
        tag(Bytes);
        add(value.toByteArray());
        return;
    case QMetaType::QPoint: case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        tag(Point);
        add(p.x());
        add(p.y());
        return;
    }
    case QMetaType::QSize: case QMetaType::QSizeF: {
        const QSizeF s = value.toSizeF();
        tag(Size);
        add(s.width());
        add(s.height());
        return;
    }
    case QMetaType::QColor: {
        // Taken as RGBA, so a colour given in HSV hashes like the RGB colour it converts to.
        const QRgba64 c = value.value<QColor>().rgba64();
        tag(Color);
        add(quint64(c));
        return;
    }
    case QMetaType::QUrl:
        tag(Url);
        add(value.toUrl().toString(QUrl::FullyEncoded));
        return;
    case QMetaType::QStringList: case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        tag(List);
        // The count shows where a nested list ends: without it, [[1], 2] and [[1, 2]] would feed
        // the same bytes.
        add(quint32(list.size()));
        for (const QVariant& item : list)
            add(item);
        return;
    }
    case QMetaType::QVariantMap: case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap(); // key order
        tag(Map);
        add(quint32(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            add(it.key());
            add(it.value());
        }
        return;
    }
    default:
        addUserType(value);
    }
}

// Enumerations hash as their number; images by what makes them equal (pixel
// buffer, size, type, uid); other user types by type name and the bytes their
// stream operator writes (type name only when they have none).
void Hasher::addUserType(const QVariant& value)
{
    const int type = value.userType();
    if (type == qMetaTypeId<TSMat>()) {
        const TSMat image = value.value<TSMat>();
        const cv::Mat mat = image.mat();
        tag(Image);
        // The address of the pixels, not their content: a deep copy counts as another image, and
        // an edit in place shows only if the uid changes too.
        add(quint64(reinterpret_cast<quintptr>(mat.data)));
        add(quint32(mat.cols));
        add(quint32(mat.rows));
        add(quint32(mat.type()));
        add(quint32(image.uid()));
        return;
    }
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) {
        // constData() points at the enum's own storage, so it has to be read at the enum's exact
        // width.
        qint64 number = 0;
        switch (QMetaType::sizeOf(type)) {
        case 1: number = *static_cast<const qint8*>(value.constData()); break;
        case 2: number = *static_cast<const qint16*>(value.constData()); break;
        case 8: number = *static_cast<const qint64*>(value.constData()); break;
        default: number = *static_cast<const qint32*>(value.constData()); break;
        }
        // Same tag as plain numbers, so an enum of value 3 hashes like int 3 and the stored form
        // makes no difference.
        tag(Number);
        add(double(number));
        return;
    }
    tag(User);
    add(QString::fromLatin1(QMetaType::typeName(type)));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    if (QMetaType::save(stream, type, value.constData()))
        add(bytes);
}

std::atomic<uint> s_nextUid{1};

} // namespace

TUid::TUid()
{
    // fetch_add is one atomic step, so two threads cannot draw the same count, short of a
    // wrap-around. The first id is 1.
    uint uid = s_nextUid.fetch_add(1);
    while (uid == 0) // after wrap-around: 0 means "no uid"
        uid = s_nextUid.fetch_add(1);
    m_uid = uid;
}

uint TUid::hash(uint a, uint b)
{
    Hasher h(a);
    h.add(quint32(b));
    return h.result();
}

uint TUid::hash(float value)
{
    Hasher h(0);
    // Widening to double brings in the folding of add(double): -0.f hashes like 0.f. It does not
    // make 0.1f equal to the double 0.1.
    h.add(double(value));
    return h.result();
}

uint TUid::hash(const QSize& size, uint seed)
{
    // The seed goes in last here and first in the next overload. For 4 x 3 and seed 7 that is 4,
    // 3, 7 against 7, 4, 3, so the two are not interchangeable.
    Hasher h(quint32(size.width()));
    h.add(quint32(size.height()));
    h.add(quint32(seed));
    return h.result();
}

uint TUid::hash(uint seed, const QSize& size)
{
    Hasher h(seed);
    h.add(quint32(size.width()));
    h.add(quint32(size.height()));
    return h.result();
}

uint TUid::hash(const QStringList& keys, const QVariantMap& values, uint seed)
{
    Hasher h(seed);
    // Key names are not fed in, just their values in the order of keys. A missing key counts as an
    // invalid variant and so holds its place: for keys a, b the maps {a: 1} and {b: 1} feed
    // different bytes.
    for (const QString& key : keys)
        h.add(values.value(key));
    return h.result();
}

uint TUid::hash(uint seed, float a, float b, float c, float d, float e, float f, float g, float hh)
{
    Hasher h(seed);
    for (float v : {a, b, c, d, e, f, g, hh})
        h.add(double(v));
    return h.result();
}

uint TUid::hash(const QVariant& value, uint seed)
{
    Hasher h(seed);
    h.add(value);
    return h.result();
}
