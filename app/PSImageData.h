#pragma once

#include "TSMat.h"
#include "IPCParams.h"

#include <QObject>
#include <QString>

// The host image of a host-filter run as QML sees it ("tPSImageData"): reads
// the image from the planes the image-editing host sent, writes the result
// back, and carries the preset id of the filter call. It owns none of the
// memory it points to; the host exchange keeps the segments mapped and locked.
class PSImageData : public QObject
{
    Q_OBJECT

public:
    PSImageData(IPCParams* params, unsigned char* plane0, unsigned char* plane1, unsigned char* plane2,
                unsigned char* plane3, unsigned char* srcIcc, piParam* presetId, QObject* parent = nullptr);

    // Longest side an image from the host may have, from the GPU's limits.
    static int getSizeLimit();
    static int getSizeLimit(const QString& renderer, int maxTextureSize);

signals:
    void psImageSaved(bool bSaved);
    void psImageLoaded(TSMat inImage);

public:
    Q_INVOKABLE bool loadPSImage();
    Q_INVOKABLE bool savePSImage(TSMat outIm);
    Q_INVOKABLE QString getPresetIdFromPS() const;
    Q_INVOKABLE void savePresetIdToPS(const QString& pid);

private:
    IPCParams* m_params;
    unsigned char* m_planes[4];
    unsigned char* m_srcIcc;
    piParam* m_presetId;
};
