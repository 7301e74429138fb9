.pragma library
.import "qrc:/TBase/Jsutils.js" as JS

// The export options map of the image file at imageUrl, from the format
// options dialogs as they stand (their properties, texts as the dialogs hold
// them): by the file's extension the JPEG, TIFF or PNG keys, each map with
// "FILE_URL" and "IMAGE_FORMAT"; empty for any other extension.
function map(imageUrl, jpegDialog, tiffDialog, pngDialog) {
    var url = imageUrl.toString()
    var ext = JS.getFileExt(url)
    if (ext === "JPEG" || ext === "JPG")
        return {"FILE_URL": url, "IMAGE_FORMAT": "JPEG",
                "COLOR_SPACE": jpegDialog.jpegColorSpace,
                "JPEG_FORMAT": jpegDialog.jpegFormatOption,
                "JPEG_QUALITY": jpegDialog.jpegQuality}
    if (ext === "TIFF" || ext === "TIF")
        return {"FILE_URL": url, "IMAGE_FORMAT": "TIFF",
                "COLOR_SPACE": tiffDialog.tiffColorSpace,
                "SAVE_ALPHA": tiffDialog.tiffSaveAlpha,
                "TIFF_BITDEPTH": tiffDialog.tiffBitDepth,
                "TIFF_COMPRESSION": tiffDialog.tiffCompression}
    if (ext === "PNG")
        return {"FILE_URL": url, "IMAGE_FORMAT": "PNG",
                "COLOR_SPACE": pngDialog.pngColorSpace,
                "PNG_BITDEPTH": pngDialog.pngBitDepth,
                "PNG_COMPRESSION": pngDialog.pngCompression,
                "PNG_INTERLACE": pngDialog.pngInterlace}
    return {}
}
