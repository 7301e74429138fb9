/*
 * Turns a FileInfo into one flat byte record and back again. Both directions walk the same fields
 * in the same order: magic, spec, path, format, profile, then EXIF, IPTC, XMP and comments, so a
 * field added to a write function must go at the same place in its read function. Lists and
 * strings are preceded by their length. Reading checks types, indices and the stream's status as
 * it goes and gives up by returning false; what Exiv2 throws is caught in decode(). The record is
 * built in a local FileInfo and moved out only when it is complete.
 */
#include "FileInfoCodec.h"

#include "Exiv2Library.h"

#include <QDataStream>
#include <QDebug>
#include <algorithm>
#include <cctype>
#include <exiv2/exiv2.hpp>
#include <memory>

namespace Imagecore {
namespace detail {

namespace {

// The record's first four bytes. decode() turns down a buffer that starts with anything else
// before it parses further.
const quint32 kMagic = 0x5a564649; // "ZVFI"

// Strings travel as a 32-bit length and then their bytes, so embedded zero bytes survive and an
// empty string costs four bytes. This pair of operators also carries the ICC profile and the raw
// attribute values.
QDataStream& operator<<(QDataStream& out, const std::string& text)
{
    out.writeBytes(text.data(), uint(text.size()));
    return out;
}

QDataStream& operator>>(QDataStream& in, std::string& text)
{
    char* bytes = nullptr;
    uint size = 0;
    // readBytes allocates the buffer with new[] and leaves freeing it to the caller. For an empty
    // string or a failed read it gives a null pointer and size 0, which the next line turns into
    // an empty text; callers tell the two apart by the stream's status.
    in.readBytes(bytes, size);
    text.assign(bytes ? bytes : "", size);
    delete[] bytes;
    return in;
}

// A type takes seven bytes: three of one byte each and a 32-bit array length. The reading operator
// must take them in the same widths.
QDataStream& operator<<(QDataStream& out, OIIO::TypeDesc type)
{
    return out << quint8(type.basetype) << quint8(type.aggregate) << quint8(type.vecsemantics) << qint32(type.arraylen);
}

// A type OpenImageIO has values of.
bool validType(quint8 base, quint8 aggregate, quint8 semantics, qint32 arraylen)
{
    // The aggregate values have gaps between them, so the vectors and the two matrices are tested
    // apart instead of as one range.
    const bool knownAggregate = (aggregate >= OIIO::TypeDesc::SCALAR && aggregate <= OIIO::TypeDesc::VEC4)
        || aggregate == OIIO::TypeDesc::MATRIX33 || aggregate == OIIO::TypeDesc::MATRIX44;
    // UNKNOWN: a spec read of no pixel type; no value is of it.
    const bool knownBase = base == OIIO::TypeDesc::UNKNOWN
        || (base >= OIIO::TypeDesc::UINT8 && base <= OIIO::TypeDesc::STRING);
    // A negative array length is turned down because sizes are worked out from it: basevalues()
    // and size() are used later to allocate and to check byte counts.
    return knownBase && knownAggregate && semantics <= OIIO::TypeDesc::BOX && arraylen >= 0;
}

// A type of values: any other makes the stream corrupt.
QDataStream& operator>>(QDataStream& in, OIIO::TypeDesc& type)
{
    quint8 base = 0, aggregate = 0, semantics = 0;
    qint32 arraylen = 0;
    in >> base >> aggregate >> semantics >> arraylen;
    if (!validType(base, aggregate, semantics, arraylen)) {
        // Marking the stream corrupt lets callers chain reads and look at the status once at the
        // end. `type` keeps the value it had.
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    type = OIIO::TypeDesc(OIIO::TypeDesc::BASETYPE(base), OIIO::TypeDesc::AGGREGATE(aggregate),
                          OIIO::TypeDesc::VECSEMANTICS(semantics), arraylen);
    return in;
}

// Whether `count` values of `size` bytes each can be in what is left.
bool backed(QDataStream& in, quint64 count, quint64 size)
{
    // Dividing what is left avoids multiplying two numbers that came from the stream, which could
    // overflow. With 100 bytes left and 8 bytes a value, 100 / 8 is 12, so a count of 12 passes
    // and 13 does not.
    return size > 0 && count <= quint64(in.device()->bytesAvailable()) / size;
}

// Strings as their texts; pointers mean nothing in another process and are
// left out; everything else as its bytes.
void writeAttribute(QDataStream& out, const OIIO::ParamValue& value)
{
    out << value.name().string() << value.type() << qint32(value.nvalues()) << quint8(value.interp());
    if (value.type().basetype == OIIO::TypeDesc::STRING) {
        // OpenImageIO keeps string values as ustring, which is a pointer into a table of the
        // running process. The characters are written instead, and readAttribute() makes new
        // ustrings from them.
        const auto* texts = static_cast<const OIIO::ustring*>(value.data());
        // An attribute may hold several values of several strings each: 2 values of a type with 3
        // base values are 6 texts.
        const int count = value.nvalues() * int(value.type().basevalues());
        for (int i = 0; i < count; ++i)
            out << texts[i].string();
    } else {
        out.writeBytes(static_cast<const char*>(value.data()), uint(value.datasize()));
    }
}

// Appends one attribute to `spec`, or returns false when its header or its data do not agree. A
// failure ends the whole decode, so a partly filled `spec` is not cleaned up here.
bool readAttribute(QDataStream& in, OIIO::ImageSpec& spec)
{
    std::string name;
    OIIO::TypeDesc type;
    qint32 count = 0;
    quint8 interp = 0;
    in >> name >> type >> count >> interp;
    if (in.status() != QDataStream::Ok || count < 0 || interp > OIIO::ParamValue::INTERP_VERTEX)
        return false;
    const auto interpolation = OIIO::ParamValue::Interp(interp);
    if (type.basetype == OIIO::TypeDesc::STRING) {
        // Each text takes its length's four bytes at least.
        if (!backed(in, quint64(count), 4 * quint64(type.basevalues())))
            return false;
        // Allocated only after the check above, so a huge count in a short record is refused
        // before it can ask for memory.
        std::vector<OIIO::ustring> texts(size_t(count) * type.basevalues());
        for (OIIO::ustring& text : texts) {
            std::string plain;
            in >> plain;
            text = OIIO::ustring(plain);
        }
        spec.extra_attribs.emplace_back(name, type, count, interpolation, texts.data());
    } else {
        std::string bytes;
        in >> bytes;
        // The byte count must be exactly `count` values, as ParamValue will read that many from
        // the pointer. A type of three floats is 12 bytes, so a count of 2 needs 24. The zero test
        // comes first because the size is then divided by; an UNKNOWN type has size 0 and ends
        // here.
        if (type.size() == 0 || bytes.size() % type.size() != 0 || bytes.size() / type.size() != size_t(count))
            return false;
        spec.extra_attribs.emplace_back(name, type, count, interpolation, bytes.data());
    }
    return in.status() == QDataStream::Ok;
}

void writeSpec(QDataStream& out, const OIIO::ImageSpec& spec)
{
    for (const int field : {spec.x, spec.y, spec.z, spec.width, spec.height, spec.depth, spec.full_x, spec.full_y,
                            spec.full_z, spec.full_width, spec.full_height, spec.full_depth, spec.tile_width,
                            spec.tile_height, spec.tile_depth, spec.nchannels, spec.alpha_channel, spec.z_channel})
        out << qint32(field);
    out << spec.format << bool(spec.deep) << quint32(spec.channelformats.size());
    for (const OIIO::TypeDesc& format : spec.channelformats)
        out << format;
    out << quint32(spec.channelnames.size());
    for (const std::string& name : spec.channelnames)
        out << name;
    // Counted ahead with the same test as the loop below. If the two differed, the reader would
    // take the following fields for attributes or the other way round.
    quint32 attributes = 0;
    for (const OIIO::ParamValue& value : spec.extra_attribs)
        attributes += value.type().basetype != OIIO::TypeDesc::PTR;
    out << attributes;
    for (const OIIO::ParamValue& value : spec.extra_attribs) {
        if (value.type().basetype != OIIO::TypeDesc::PTR)
            writeAttribute(out, value);
    }
}

// The channel counts and indices OpenImageIO indexes its lists by.
bool channelsAgree(const OIIO::ImageSpec& spec)
{
    // -1 is how OpenImageIO says there is no such channel. With 4 channels, -1 to 3 pass and 4
    // does not.
    const auto within = [&](int channel) { return channel >= -1 && channel < spec.nchannels; };
    // An empty format list means that the channels share spec.format; a list that is there must
    // have one entry for each channel.
    return spec.nchannels >= 0 && (spec.channelformats.empty() || int(spec.channelformats.size()) == spec.nchannels)
        && within(spec.alpha_channel) && within(spec.z_channel);
}

bool readSpec(QDataStream& in, OIIO::ImageSpec& spec)
{
    // The same eighteen fields in the same order as in writeSpec(). They are plain integers, so a
    // swapped pair would not be noticed by the stream.
    for (int* field : {&spec.x, &spec.y, &spec.z, &spec.width, &spec.height, &spec.depth, &spec.full_x, &spec.full_y,
                       &spec.full_z, &spec.full_width, &spec.full_height, &spec.full_depth, &spec.tile_width,
                       &spec.tile_height, &spec.tile_depth, &spec.nchannels, &spec.alpha_channel, &spec.z_channel}) {
        qint32 value = 0;
        in >> value;
        *field = value;
    }
    bool deep = false;
    quint32 count = 0;
    in >> spec.format >> deep >> count;
    spec.deep = deep;
    spec.channelformats.clear();
    // The status is tested on each turn, so a count larger than the record stops at the first read
    // past the end instead of running to the full count.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        OIIO::TypeDesc format;
        in >> format;
        spec.channelformats.push_back(format);
    }
    in >> count;
    spec.channelnames.clear();
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        std::string name;
        in >> name;
        spec.channelnames.push_back(name);
    }
    in >> count;
    spec.extra_attribs.clear();
    for (quint32 i = 0; i < count; ++i) {
        if (!readAttribute(in, spec))
            return false;
    }
    // The channel check comes last because it compares fields with lists that are read at
    // different points.
    return in.status() == QDataStream::Ok && channelsAgree(spec);
}

// The raw bytes of a value in the given byte order. valueOf() must be given the same order: an
// unsigned short of 1 is 01 00 in little endian and would be read as 256 in big endian.
std::string valueBytes(const Exiv2::Value& value, Exiv2::ByteOrder order)
{
    std::string bytes(size_t(value.size()), '\0');
    // An empty string has no first byte to hand out for writing, so a value of size 0 gives an
    // empty text with no copy.
    if (!bytes.empty())
        value.copy(reinterpret_cast<Exiv2::byte*>(&bytes[0]), order);
    return bytes;
}

Exiv2::Value::AutoPtr valueOf(Exiv2::TypeId type, const std::string& bytes, Exiv2::ByteOrder order)
{
    Exiv2::Value::AutoPtr value = Exiv2::Value::create(type);
    value->read(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()), order);
    return value;
}

// The types Exiv2 has values of.
bool knownTypeId(quint32 type)
{
    // Three inclusive ranges, as the ids between them name no type. Checked before a number from
    // the stream is cast to TypeId and given to Value::create.
    return (type >= Exiv2::unsignedByte && type <= Exiv2::tiffIfd)
        || (type >= Exiv2::unsignedLongLong && type <= Exiv2::tiffIfd8)
        || (type >= Exiv2::string && type <= Exiv2::langAlt);
}

// EXIF and IPTC: each datum as its key, type and bytes, in the file's order.
template <typename Data>
void writeBinaryData(QDataStream& out, const Data& data, Exiv2::ByteOrder order)
{
    out << quint32(data.count());
    for (const auto& datum : data)
        out << datum.key() << quint32(datum.typeId()) << valueBytes(datum.value(), order);
}

// Reads what writeBinaryData() wrote, for EXIF and IPTC alike; `Key` is the Exiv2 key class that
// parses the text. That constructor throws for a key it cannot parse, and decode() catches it.
template <typename Data, typename Key>
bool readBinaryData(QDataStream& in, Data& data, Exiv2::ByteOrder order)
{
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count; ++i) {
        std::string key, bytes;
        quint32 type = 0;
        in >> key >> type >> bytes;
        if (in.status() != QDataStream::Ok || !knownTypeId(type))
            return false;
        const Exiv2::Value::AutoPtr value = valueOf(Exiv2::TypeId(type), bytes, order);
        // add() clones the value, so the one made here can be freed at the end of each turn.
        data.add(Key(key), value.get());
    }
    return true;
}

// XMP: each datum as its key, type and texts (array items, or language and
// text pairs), with the namespaces registered where it was read.
void writeXmp(QDataStream& out, const Exiv2::XmpData& xmp)
{
    // The namespaces go before the data, since the reading side must know a prefix before it can
    // build a key that uses it.
    Exiv2::Dictionary namespaces;
    Exiv2::XmpProperties::registeredNamespaces(namespaces);
    out << quint32(namespaces.size());
    for (const auto& entry : namespaces)
        out << entry.first << entry.second;
    out << xmp.xmpPacket() << bool(xmp.usePacket()) << quint32(xmp.count());
    for (const Exiv2::Xmpdatum& datum : xmp) {
        const Exiv2::Value& value = datum.value();
        out << datum.key() << quint32(datum.typeId());
        // A value that is not an XmpValue still gets two bytes here, so that each datum has the
        // same layout whatever its type.
        if (const auto* xmpValue = dynamic_cast<const Exiv2::XmpValue*>(&value))
            out << quint8(xmpValue->xmpArrayType()) << quint8(xmpValue->xmpStruct());
        else
            out << quint8(Exiv2::XmpValue::xaNone) << quint8(Exiv2::XmpValue::xsNone);
        if (const auto* langAlt = dynamic_cast<const Exiv2::LangAltValue*>(&value)) {
            out << quint32(langAlt->value_.size());
            for (const auto& text : langAlt->value_)
                out << text.first << text.second;
        } else if (const auto* array = dynamic_cast<const Exiv2::XmpArrayValue*>(&value)) {
            out << quint32(array->count());
            for (long i = 0; i < array->count(); ++i)
                out << array->toString(i);
        } else {
            // Other values are one text under a count of 1, which lets readXmp() use the same loop
            // as for arrays.
            out << quint32(1) << value.toString();
        }
    }
}

// An XML name: a prefix as a packet names it.
bool xmlName(const std::string& text)
{
    // The cast matters: isalnum and isalpha are undefined for negative values, which a plain char
    // can have for bytes from 0x80 up.
    const auto nameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    };
    // The first character is held to a narrower set than the rest: "my-ns2" passes, while "2ns"
    // and "-ns" do not.
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')
        && std::all_of(text.begin(), text.end(), nameChar);
}

// A URI as a packet quotes it: visible ASCII, nothing that ends the quote
// or the element.
bool quotableUri(const std::string& text)
{
    // Bytes from 0x80 up fail either way: as negative numbers they are not above the space, and as
    // unsigned ones they are not below 0x7f.
    const auto uriChar = [](char c) { return c > ' ' && c < 0x7f && c != '"' && c != '<' && c != '>'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), uriChar);
}

// Whether Exiv2 names keys of `prefix` (it throws for a prefix it does not know).
bool knownPrefix(const std::string& prefix)
{
    try {
        Exiv2::XmpProperties::ns(prefix);
        return true;
    } catch (const Exiv2::AnyError&) {
        return false;
    }
}

// A namespace the reader registered, where it is one a packet can name and
// neither it nor its prefix is known here: one known is left as it is.
void registerNamespace(const std::string& prefix, const std::string& uri)
{
    // The text checks come first, so only a well-formed prefix and URI reach Exiv2. Its registry
    // is shared by the whole process, and replacing an entry would change the meaning of keys in
    // use elsewhere. registerNs takes the URI first, the reverse of this function's order.
    if (xmlName(prefix) && quotableUri(uri) && !knownPrefix(prefix) && Exiv2::XmpProperties::prefix(uri).empty())
        Exiv2::XmpProperties::registerNs(uri, prefix);
}

// Rebuilds the XMP data in the order writeXmp() wrote it: namespaces, packet, flag, then the data.
// An unknown prefix makes the XmpKey constructor throw, which decode() turns into a failure.
bool readXmp(QDataStream& in, Exiv2::XmpData& xmp)
{
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        std::string prefix, uri;
        in >> prefix >> uri;
        registerNamespace(prefix, uri);
    }
    std::string packet;
    bool usePacket = false;
    in >> packet >> usePacket >> count;
    xmp.setPacket(packet);
    for (quint32 i = 0; i < count; ++i) {
        std::string key;
        quint32 type = 0;
        quint8 arrayType = 0, structType = 0;
        quint32 texts = 0;
        in >> key >> type >> arrayType >> structType >> texts;
        if (in.status() != QDataStream::Ok || !knownTypeId(type) || arrayType > Exiv2::XmpValue::xaSeq
            || structType > Exiv2::XmpValue::xsStruct)
            return false;
        Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::TypeId(type));
        auto* langAlt = dynamic_cast<Exiv2::LangAltValue*>(value.get());
        for (quint32 t = 0; t < texts && in.status() == QDataStream::Ok; ++t) {
            std::string first, second;
            in >> first;
            if (langAlt) {
                in >> second;
                // Put straight into the map, because LangAltValue::read would look for a lang=
                // qualifier inside the text and could split it.
                langAlt->value_[first] = second;
            } else {
                // For an array each call appends one item, so the items come back in their written
                // order.
                value->read(first);
            }
        }
        // Set after the texts, so the written array and struct kinds stand whatever read() made of
        // the value.
        if (auto* xmpValue = dynamic_cast<Exiv2::XmpValue*>(value.get())) {
            xmpValue->setXmpArrayType(Exiv2::XmpValue::XmpArrayType(arrayType));
            xmpValue->setXmpStruct(Exiv2::XmpValue::XmpStruct(structType));
        }
        xmp.add(Exiv2::XmpKey(key), value.get());
    }
    // Set last, so that the written flag stands whatever the calls on `xmp` before it did to that
    // flag.
    xmp.usePacket(usePacket);
    return in.status() == QDataStream::Ok;
}

// The byte orders are a fixed agreement with readMetadata(), independent of the order the photo
// itself used.
void writeMetadata(QDataStream& out, const Zanther::PhotoMetadata& metadata)
{
    writeBinaryData(out, metadata.exif, Exiv2::littleEndian);
    writeBinaryData(out, metadata.iptc, Exiv2::bigEndian);
    writeXmp(out, metadata.xmp);
    out << quint32(metadata.comments.size());
    for (const std::string& comment : metadata.comments)
        out << comment;
}

bool readMetadata(QDataStream& in, Zanther::PhotoMetadata& metadata)
{
    // The || runs the three reads strictly in the written order and stops at the first that fails,
    // leaving the stream where it was.
    if (!readBinaryData<Exiv2::ExifData, Exiv2::ExifKey>(in, metadata.exif, Exiv2::littleEndian)
        || !readBinaryData<Exiv2::IptcData, Exiv2::IptcKey>(in, metadata.iptc, Exiv2::bigEndian)
        || !readXmp(in, metadata.xmp))
        return false;
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        std::string comment;
        in >> comment;
        metadata.comments.push_back(comment);
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

// Builds the record in memory. No stream version is set, so the default of the Qt in use applies,
// and decode() relies on the same default.
QByteArray FileInfoCodec::encode(const Zanther::FileInfo& info)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kMagic;
    writeSpec(out, info.spec);
    out << info.path << info.format
        << std::string(reinterpret_cast<const char*>(info.icc.data()), info.icc.size()) << info.iccLeftOut;
    writeMetadata(out, info.metadata);
    return bytes;
}

bool FileInfoCodec::decode(const QByteArray& bytes, Zanther::FileInfo& info)
{
    // Comes before the first Exiv2 key, value or namespace is made below.
    Exiv2Library::ready();
    QDataStream in(bytes);
    quint32 magic = 0;
    in >> magic;
    if (magic != kMagic)
        return false;
    Zanther::FileInfo read;
    std::string icc;
    // Exiv2 reports a key or value it cannot build by throwing. Caught here, that becomes the same
    // false as a malformed stream, and `info` has not been touched yet.
    try {
        if (!readSpec(in, read.spec))
            return false;
        in >> read.path >> read.format >> icc >> read.iccLeftOut;
        if (!readMetadata(in, read.metadata))
            return false;
    } catch (const std::exception& e) {
        qWarning() << "FileInfoCodec::decode() - a datum cannot be rebuilt:" << e.what();
        return false;
    }
    // The profile was read as a string to share the length-prefixed format and goes back to a list
    // of bytes here.
    read.icc.assign(icc.begin(), icc.end());
    info = std::move(read);
    return true;
}

} // namespace detail
} // namespace Imagecore
