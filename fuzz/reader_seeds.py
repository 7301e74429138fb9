#!/usr/bin/env python3
"""Writes the regression seeds of what reading a file may cost, byte for byte
the same on every run: python3 fuzz/reader_seeds.py [regressions folder]."""
import os
import struct
import sys
import zlib

# An 8 x 8 grey baseline JPEG: one block whose DC and AC codes are a single bit.
JPEG_TABLES = (b"\xFF\xDB\x00\x43\x00" + b"\x01" * 64
               + b"\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"
               + b"\xFF\xC4\x00\x14\x00\x01" + b"\x00" * 15 + b"\x00"
               + b"\xFF\xC4\x00\x14\x10\x01" + b"\x00" * 15 + b"\x00")
JPEG_SCAN = b"\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00" + b"\x3F" + b"\xFF\xD9"

EXTENDED_XMP = b"http://ns.adobe.com/xmp/extension/\0"
MAIN_XMP = b"http://ns.adobe.com/xap/1.0/\0"


def segment(marker, data):
    return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data


def jpeg(header):
    return b"\xFF\xD8" + header + JPEG_TABLES + JPEG_SCAN


def xmp_packet(properties):
    return (b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
            b'<rdf:Description rdf:about="" xmlns:xmpNote="http://ns.adobe.com/xmp/note/"'
            b' xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xmp="http://ns.adobe.com/xap/1.0/"'
            + properties + b"/></rdf:RDF></x:xmpmeta>")


def extended_part(guid, full, offset, data):
    return segment(0xE1, EXTENDED_XMP + guid + struct.pack(">II", full, offset) + data)


def guid_of(n):
    return b"%032X" % n


def extended_packet(guid, text):
    """The main packet naming `guid` and the parts of an extended packet holding `text`."""
    extended = xmp_packet(b' xmp:Label="' + text + b'"')
    parts = b""
    for offset in range(0, len(extended), 40):
        parts += extended_part(guid, len(extended), offset, extended[offset:offset + 40])
    main = segment(0xE1, MAIN_XMP + xmp_packet(b' xmpNote:HasExtendedXMP="' + guid + b'"'))
    return main, parts


def many_guids():
    """6000 Extended XMP parts, each its own GUID claiming most of the file, before the main packet."""
    named = guid_of(0xFEED)
    main, parts = extended_packet(named, b"joined from its parts")
    strays = b"".join(extended_part(guid_of(n), 450000, 0, b"") for n in range(6000))
    return jpeg(strays + parts + main)


def stray_bytes():
    """A comment and an Extended XMP part each after bytes that are not a marker, and fill bytes."""
    main, parts = extended_packet(guid_of(7), b"after a stray byte")
    return jpeg(segment(0xFE, b"before the stray bytes") + b"\x00junk"
                + segment(0xFE, b"after a stray byte") + b"\xFF\xFF\xFF" + main + b"\x20" + parts)


def chunk(kind, data, length=None):
    body = kind + data
    return struct.pack(">I", len(data) if length is None else length) + body + struct.pack(">I", zlib.crc32(body))


def png(chunks):
    header = struct.pack(">IIBBBBB", 8, 8, 8, 0, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\x00" + b"\x80" * 8 for _ in range(8)))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunks + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def compressed_texts():
    """A zTXt comment, a compressed iTXt description, and a compressed iTXt that inflates to 40 MB."""
    bomb = zlib.compress(b" " * (40 << 20), 9)
    return png(chunk(b"zTXt", b"Comment\0\0" + zlib.compress("caf\xe9 in Latin-1".encode("latin-1")))
               + chunk(b"iTXt", b"Description\0\1\0en\0\0" + zlib.compress("a compressed caf\u00e9".encode()))
               + chunk(b"iTXt", b"Copyright\0\1\0\0\0" + bomb))


def broken_compressed_text():
    """A zTXt whose text is no zlib stream, beside an uncompressed comment."""
    return png(chunk(b"tEXt", b"Comment\0beside a broken text") + chunk(b"zTXt", b"Software\0\0not a zlib stream"))


def broken_exif():
    """An eXIf cut short after its byte order, after an XMP packet and a comment."""
    xmp = xmp_packet(b' dc:format="image/png" xmp:Rating="4"')
    return png(chunk(b"iTXt", b"XML:com.adobe.xmp\0\0\0\0\0" + xmp) + chunk(b"tEXt", b"Comment\0kept")
               + chunk(b"eXIf", b"II*\0"))


def raw_profile(name, data):
    """A profile text of hexadecimal digits in lines, as its writers write it."""
    digits = data.hex().encode()
    lines = b"".join(digits[at:at + 72] + b"\n" for at in range(0, len(digits), 72))
    return b"\n" + name + b"\n" + str(len(data)).rjust(8).encode() + b"\n" + lines


def texts_beside_a_long_comment():
    """An XMP text, an IPTC profile text and an EXIF profile text beside a comment inflating to 300 KB."""
    xmp = xmp_packet(b' dc:format="image/png" xmp:Rating="4"')
    iptc = b"\x1c\x02\x78\x00\x0dfrom the IPTC"
    exif = b"Exif\0\0II*\0\x08\0\0\0\x01\0\x0f\x01\x02\0\x04\0\0\0Zan\0\0\0\0\0"
    return png(chunk(b"iTXt", b"XML:com.adobe.xmp\0\0\0\0\0" + xmp)
               + chunk(b"zTXt", b"Raw profile type iptc\0\0" + zlib.compress(raw_profile(b"iptc", iptc)))
               + chunk(b"zTXt", b"Raw profile type exif\0\0" + zlib.compress(raw_profile(b"exif", exif)))
               + chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"c" * 300000, 9)))


def icc_profile(entries, tag_size, signatures):
    """A profile whose tag table has `entries` entries, all pointing at one 'mluc' text of `tag_size` bytes
    whose records fill it; the entries take their signatures in turn from `signatures`."""
    table = 132 + 12 * entries
    records = (tag_size - 16) // 12
    tag = b"mluc\0\0\0\0" + struct.pack(">II", records, 12)
    tag += b"".join(b"enUS" + struct.pack(">II", 2, tag_size - 2) for _ in range(records))
    tag += b"\0" * (tag_size - len(tag))
    size = table + len(tag)
    header = struct.pack(">I", size) + b"lcms" + b"\x02\x10\0\0" + b"mntrRGB XYZ " + b"\0" * 12 + b"acsp"
    header += b"\0" * (128 - len(header))
    body = struct.pack(">I", entries) + b"".join(
        signatures[e % len(signatures)] + struct.pack(">II", table, tag_size) for e in range(entries))
    return header + body + tag


def iccp(profile):
    return chunk(b"iCCP", b"one tag\0\0" + zlib.compress(profile, 9))


def many_entries_at_one_tag():
    """A 4 MB profile whose 170 000 tag entries all point at its one text."""
    return png(iccp(icc_profile(170000, 2 << 20, [b"desc"])))


def known_signatures_at_one_tag():
    """A profile of the 100 tags LittleCMS takes at most, of many signatures, all at one 2 MB text."""
    known = [b"desc", b"cprt", b"dmnd", b"dmdd", b"vued", b"ciis", b"rTRC", b"gTRC", b"bTRC", b"kTRC"]
    return png(iccp(icc_profile(100, 2 << 20, known + [b"zv%02d" % n for n in range(90)])))


def long_chunk_before_profile():
    """A private chunk whose length says 80 MB in a small file, before a profile whose size lies."""
    return png(chunk(b"zvLg", b"short", length=80 << 20) + iccp(icc_profile(1, 64, [b"desc"])[:100]))


def text_cut_short():
    """A tEXt chunk whose length says 2 GB where the file ends 100 bytes later."""
    header = struct.pack(">IIBBBBB", 8, 8, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + struct.pack(">I", 0x7FFFFFF0) + b"tEXt" + b"x" * 100


def nested_xmp(depth):
    """An XMP packet whose description nests `depth` structures, one in the other."""
    inner = b"<xmp:Label>deepest</xmp:Label>"
    opening = b'<xmp:Nest rdf:parseType="Resource">' * depth
    closing = b"</xmp:Nest>" * depth
    return (b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
            b'<rdf:Description rdf:about="" xmlns:xmp="http://ns.adobe.com/xap/1.0/">'
            + opening + inner + closing + b"</rdf:Description></rdf:RDF></x:xmpmeta>")


def many_properties_xmp(count):
    """An XMP packet of `count` small properties of their own names."""
    return xmp_packet(b"".join(b' xmp:p%d="%d"' % (n, n) for n in range(count)))


def png_deep_xmp(depth):
    return png(chunk(b"iTXt", b"XML:com.adobe.xmp\0\0\0\0\0" + nested_xmp(depth)))


def png_many_xmp_properties(count):
    """The properties in a compressed iTXt."""
    return png(chunk(b"iTXt", b"XML:com.adobe.xmp\0\1\0\0\0" + zlib.compress(many_properties_xmp(count), 9)))


def tiff(width, height, samples, tags, pixels, compression=1, tiled=None):
    """A classic little-endian TIFF of one directory: the image's own tags, `tags` (tag, type, count, value
    bytes) beside them, and `pixels` in one strip, or in one tile of `tiled` (width, height)."""
    entries = [(256, 4, 1, struct.pack("<I", width)), (257, 4, 1, struct.pack("<I", height)),
               (258, 3, samples, struct.pack("<%dH" % samples, *([8] * samples))),
               (259, 3, 1, struct.pack("<H", compression)), (262, 3, 1, struct.pack("<H", 2 if samples >= 3 else 1)),
               (277, 3, 1, struct.pack("<H", samples)), (284, 3, 1, struct.pack("<H", 1))]
    if tiled:
        entries += [(322, 4, 1, struct.pack("<I", tiled[0])), (323, 4, 1, struct.pack("<I", tiled[1])),
                    (324, 4, 1, None), (325, 4, 1, struct.pack("<I", len(pixels)))]
    else:
        entries += [(273, 4, 1, None), (278, 4, 1, struct.pack("<I", height)),
                    (279, 4, 1, struct.pack("<I", len(pixels)))]
    entries = sorted(entries + tags, key=lambda e: e[0])
    directory_size = 2 + 12 * len(entries) + 4
    out_of_line = 8 + directory_size
    body = b""
    fields = []
    for tag, kind, count, value in entries:
        if value is None:
            fields.append(None)
        elif len(value) <= 4:
            fields.append(value.ljust(4, b"\0"))
        else:
            fields.append(struct.pack("<I", out_of_line + len(body)))
            body += value + (b"\0" if len(value) % 2 else b"")
    pixels_at = out_of_line + len(body)
    directory = struct.pack("<H", len(entries))
    for (tag, kind, count, value), field in zip(entries, fields):
        directory += struct.pack("<HHI", tag, kind, count) + (field or struct.pack("<I", pixels_at))
    return b"II*\0" + struct.pack("<I", 8) + directory + b"\0\0\0\0" + body + pixels


def tiff_deep_xmp(depth):
    packet = nested_xmp(depth)
    return tiff(8, 8, 1, [(700, 1, len(packet), packet)], b"\x80" * 64)


def tiff_one_tile(side):
    """An RGB TIFF of 16 x 16 pixels whose one tile is declared `side` x `side`, its data a few deflated bytes."""
    return tiff(16, 16, 3, [], zlib.compress(b"\x80" * 64), compression=8, tiled=(side, side))


def jpeg_declaring(width, height, scan_bytes):
    """A grey baseline JPEG whose frame declares `width` x `height` with `scan_bytes` of scan data."""
    tables = JPEG_TABLES.replace(b"\x08\x00\x08\x00\x08\x01", b"\x08" + struct.pack(">HH", height, width) + b"\x01")
    return (b"\xFF\xD8" + tables + b"\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"
            + b"\x3F" * scan_bytes + b"\xFF\xD9")


def jpeg_many_segments(marker, count, data):
    return jpeg(segment(marker, data) * count)


def jpeg_many_extended_properties(count):
    """The main packet naming an Extended XMP of `count` small properties, in parts of 65 000 bytes."""
    guid = guid_of(0xBEEF)
    extended = many_properties_xmp(count)
    parts = b"".join(extended_part(guid, len(extended), at, extended[at:at + 65000])
                     for at in range(0, len(extended), 65000))
    main = segment(0xE1, MAIN_XMP + xmp_packet(b' xmpNote:HasExtendedXMP="' + guid + b'"'))
    return jpeg(main + parts)


SOUND_PROFILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "photos", "profiles",
                             "ghostscript-srgb-v2.icc")


def png_large_profile(size):
    """A PNG whose compressed profile inflates to `size` bytes: a sound sRGB profile padded with zeros."""
    with open(SOUND_PROFILE, "rb") as sound:
        profile = bytearray(sound.read())
    profile[0:4] = struct.pack(">I", size)
    return png(iccp(bytes(profile) + b"\0" * (size - len(profile))))


def with_tag(profile, signature, data):
    """`profile` with one more tag, its table grown and the other tags moved behind it."""
    count = struct.unpack(">I", profile[128:132])[0]
    entries = [struct.unpack(">4sII", profile[132 + 12 * e:144 + 12 * e]) for e in range(count)]
    body = profile[132 + 12 * count:]
    at = 132 + 12 * (count + 1) + len(body)
    table = b"".join(struct.pack(">4sII", sig, offset + 12, size) for sig, offset, size in entries)
    table += struct.pack(">4sII", signature, at, len(data))
    grown = profile[:128] + struct.pack(">I", count + 1) + table + body + data
    return struct.pack(">I", len(grown)) + grown[4:]


def png_profile_grid(points):
    """A sound sRGB profile with a 16-bit lookup table of 3 inputs and 15 outputs whose grid claims
    `points` points a side (LittleCMS sets 15 x points^3 entries aside) in 100 bytes."""
    with open(SOUND_PROFILE, "rb") as sound:
        profile = sound.read()
    lut = b"mft2\0\0\0\0" + bytes([3, 15, points, 0]) + b"\0" * 36 + struct.pack(">HH", 2, 2)
    return png(iccp(with_tag(profile, b"A2B0", lut + b"\0" * (100 - len(lut)))))


def jpeg_grey(sof, width, height):
    """The tables and frame of a grey JPEG of `width` x `height`; a Huffman one's codes are a single bit each:
    a block of a sequential scan is two, of a first DC or AC scan one."""
    frame = bytes([0xFF, sof]) + b"\x00\x0B\x08" + struct.pack(">HH", height, width) + b"\x01\x01\x11\x00"
    huffman = JPEG_TABLES[JPEG_TABLES.index(b"\xFF\xC4"):] if sof < 0xC9 else b""
    return b"\xFF\xD8" + JPEG_TABLES[:69] + frame + huffman


def scan(start, end):
    return b"\xFF\xDA\x00\x08\x01\x01\x00" + bytes([start, end, 0])


def blocks(width, height):
    return ((width + 7) // 8) * ((height + 7) // 8)


def jpeg_cut(coding, side):
    """A grey JPEG of `side` x `side` cut in a scan: baseline after 60 % of its blocks (more than a bit each),
    progressive 600 bytes into its AC scan after a whole DC scan, arithmetic sequential and progressive 600
    bytes into their first scan."""
    n = blocks(side, side)
    if coding == "baseline":
        return jpeg_grey(0xC0, side, side) + scan(0, 63) + b"\0" * (n * 2 * 6 // 80)
    if coding == "progressive":
        return jpeg_grey(0xC2, side, side) + scan(0, 0) + b"\0" * ((n + 7) // 8) + scan(1, 63) + b"\0" * 600
    sof = 0xC9 if coding == "arithmetic" else 0xCA
    return jpeg_grey(sof, side, side) + scan(0, 63 if sof == 0xC9 else 0) + b"\0" * 600


def png_cut(interlaced, side):
    """A grey PNG of `side` x `side` ending 30 % into its (blank, loosely deflated) image data."""
    header = struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 1 if interlaced else 0)
    rows = side * (side + 1) if not interlaced else sum(
        (1 + (side - x0 + dx - 1) // dx) * ((side - y0 + dy - 1) // dy) if side > x0 and side > y0 else 0
        for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
                               (0, 1, 1, 2)))
    data = zlib.compress(b"\0" * rows, 1)
    whole = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data)
    return whole[:len(whole) - len(data) * 7 // 10 - 4]


def packbits(size):
    return b"\x81\x00" * (size // 128)


def lzw(data):
    """TIFF LZW of single-byte codes, cleared every 200 of them: 9 bits a code."""
    codes = []
    for at in range(0, len(data), 200):
        codes += [256] + list(data[at:at + 200])
    bits = "".join(format(code, "09b") for code in codes + [257])
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


TIFF_CODINGS = {"none": (1, lambda side: b"\0" * side * side),
                "packbits": (32773, lambda side: packbits(side * side)),
                "lzw": (5, lambda side: lzw(b"\0" * side * side)),
                "deflate": (8, lambda side: zlib.compress(b"\0" * side * side, 1)),
                "jpeg": (7, lambda side: jpeg_grey(0xC0, side, side) + scan(0, 63)
                         + b"\0" * (blocks(side, side) * 2 // 8) + b"\xFF\xD9")}


def tiff_cut(layout, coding, side):
    """A grey TIFF of `side` x `side` in one strip or tile of `coding`, its directory first, ending 60 % into
    the strip's or tile's data (deflate: 30 %)."""
    compression, encode = TIFF_CODINGS[coding]
    tile = (side + 15) // 16 * 16
    data = encode(tile if layout == "tiles" else side)
    whole = tiff(side, side, 1, [], data, compression, (tile, tile) if layout == "tiles" else None)
    kept = 3 if coding == "deflate" else 6
    return whole[:len(whole) - len(data) + len(data) * kept // 10]


def scaled(name, make, full, kinds=("", "-quarter", "-sixteenth")):
    """A case at its full size, a quarter and a sixteenth of it: {name with the size: file}."""
    return {name.format(size=n) + kind: make(n) for n, kind in zip((full, full // 4, full // 16), kinds)}


def qbytes(data):
    return struct.pack(">I", len(data)) + data


def record(width, height, attribute=b""):
    """A file record of a width x height RGB spec as the reader encodes it, one raw attribute or none."""
    spec = struct.pack(">18i", 0, 0, 0, width, height, 1, 0, 0, 0, width, height, 1, 0, 0, 0, 3, -1, -1)
    spec += struct.pack(">BBBi?II", 4, 1, 0, 0, False, 0, 0) + struct.pack(">I", 1 if attribute else 0) + attribute
    tail = qbytes(b"photo.tif") + qbytes(b"tiff") + qbytes(b"") + struct.pack(">?III", False, 0, 0, 0)
    tail += qbytes(b"") + struct.pack(">?II", False, 0, 0)
    return b"ZVFI" + spec + tail


def texts_beyond_the_record():
    """A string attribute of 2^31 - 1 texts in none of the bytes: once 16 GiB set aside."""
    return record(4, 3, qbytes(b"Attribute") + struct.pack(">BBBiiB", 13, 1, 0, 0, 0x7FFFFFFF, 0))


PAGE = 4096


def photo_reply(rows, cols, cv_type, row_bytes, pixel_bytes):
    """A photo reply memory file: the header, the record on the second page, the pixels from the third."""
    info = record(cols, rows)
    header = struct.pack("<IiiiQQQQ", 0x5A565252, rows, cols, cv_type, row_bytes, 2 * PAGE, PAGE, len(info))
    return header.ljust(PAGE, b"\0") + info.ljust(PAGE, b"\0") + b"\x80" * pixel_bytes


def picture_answer(reply):
    """A picture answer read with its memory file: the message's length, the message, the file."""
    text = b"\xff\xff\xff\xff"  # a null text
    message = b"ZVPA" + b"\x00" + text + struct.pack(">ii", 64, 64) * 2 + text + struct.pack(">i", 1)
    return struct.pack(">H", len(message)) + message + reply


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")
    seeds = {
        "metadata/jpeg-extended-xmp-6000-guids.jpg": many_guids(),
        "metadata/jpeg-comment-and-extended-xmp-after-stray-bytes.jpg": stray_bytes(),
        "metadata/png-ztxt-itxt-compressed-and-a-40-mb-inflation.png": compressed_texts(),
        "metadata/png-ztxt-not-a-zlib-stream.png": broken_compressed_text(),
        "metadata/png-broken-exif-after-xmp.png": broken_exif(),
        "metadata/png-xmp-iptc-exif-texts-beside-a-300-kb-comment.png": texts_beside_a_long_comment(),
        "imagefile/jpeg-comment-and-extended-xmp-after-stray-bytes.jpg": stray_bytes(),
        "imagefile/png-icc-170000-tag-entries-at-one-text.png": many_entries_at_one_tag(),
        "imagefile/png-icc-100-signatures-at-one-2-mb-text.png": known_signatures_at_one_tag(),
        "imagefile/png-chunk-claims-80-mb-before-iccp.png": long_chunk_before_profile(),
        "imagefile/png-ztxt-itxt-compressed-and-a-40-mb-inflation.png": compressed_texts(),
        "imagefile/png-text-claims-2-gb-in-141-bytes.png": text_cut_short(),
        "imagesave/png-text-claims-2-gb-in-141-bytes.png": text_cut_short(),
        "fileinfo/record-of-172-bytes-asking-16-gib-of-texts": texts_beyond_the_record(),
        # 2147380029 x 1073793636 x 8 bytes wrap to 11 936.
        "readerreply/rows-columns-bytes-wrap-to-11936": photo_reply(2147380029, 1073793636, 26, 1073793636 * 8, 11936),
        "pictureanswer/picture-of-2147380029-by-1073793636-in-11936-bytes": picture_answer(
            photo_reply(2147380029, 1073793636, 5, 1073793636 * 4, 11936)[:PAGE] + b"\0" * PAGE + b"\x80" * 11936),
    }
    outside = {}
    outside.update(scaled("imagefile/png-xmp-nested-{size}-deep", png_deep_xmp, 100000))
    outside.update(scaled("imagefile/tiff-xmp-nested-{size}-deep", tiff_deep_xmp, 100000))
    outside.update(scaled("imagefile/png-compressed-xmp-of-{size}-properties", png_many_xmp_properties, 210000))
    outside.update(scaled("imagefile/jpeg-extended-xmp-of-{size}-properties", jpeg_many_extended_properties, 210000))
    outside.update(scaled("imagefile/jpeg-{size}-empty-app5-segments", lambda n: jpeg_many_segments(0xE5, n, b""),
                          240000))
    outside.update(scaled("imagefile/jpeg-{size}-comments", lambda n: jpeg_many_segments(0xFE, n, b"a comment"),
                          240000))
    outside.update(scaled("imagefile/tiff-one-tile-declared-{size}-square", tiff_one_tile, 32752 // 16 * 16))
    outside.update(scaled("imagefile/jpeg-965-bytes-declaring-{size}-square", lambda n: jpeg_declaring(n, n, 820),
                          10000))
    outside.update(scaled("imagefile/png-profile-inflating-to-{size}-bytes", png_large_profile, 64 << 20))
    outside.update(scaled("imagefile/png-profile-grid-of-{size}-points-a-side", png_profile_grid, 255))
    for coding in ("baseline", "progressive", "arithmetic", "arithmetic-progressive"):
        outside.update(scaled("imagefile/jpeg-" + coding + "-{size}-square-cut-in-a-scan",
                              lambda n, c=coding: jpeg_cut(c, n), 10000))
    for interlaced in (False, True):
        outside.update(scaled("imagefile/png-" + ("interlaced-" if interlaced else "") + "{size}-square-cut-in-its-data",
                              lambda n, i=interlaced: png_cut(i, n), 10000))
    for layout in ("strips", "tiles"):
        outside.update(scaled("imagefile/tiff-deflate-" + layout + "-{size}-square-cut-in-its-data",
                              lambda n, l=layout: tiff_cut(l, "deflate", n), 10000))
        for coding in ("none", "packbits", "lzw", "jpeg"):
            outside["imagefile/tiff-%s-%s-256-square-cut-in-its-data" % (coding, layout)] = tiff_cut(layout, coding, 256)
    for name, data in outside.items():
        seeds[name + "." + name.split("/")[1].split("-")[0].replace("tiff", "tif").replace("jpeg", "jpg")] = data
    for name, data in seeds.items():
        with open(os.path.join(top, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
