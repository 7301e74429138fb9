#pragma once

#include "ImagecoreExport.h"

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <opencv2/core.hpp>

// A CPU image: an OpenCV matrix with a content uid, a scale relative to the
// full-size image, a name and free-form properties. Copies share the pixels.
// Channel order is RGB(A); depths in use are 8U, 16U (0..65535) and 32F.
class IMAGECORE_EXPORT TSMat
{
public:
    TSMat() = default;
    explicit TSMat(const cv::Mat& mat, uint uid = 0, float scale = 1.f, const QString& name = QString());

    cv::Mat mat() const { return m_mat; }
    void setMat(const cv::Mat& mat) { m_mat = mat; }
    bool isEmpty() const { return m_mat.empty(); }
    QSize size() const { return QSize(m_mat.cols, m_mat.rows); }

    uint uid() const { return m_uid; }
    void setUid(uint uid) { m_uid = uid; }
    float scale() const { return m_scale; }
    void setScale(float scale) { m_scale = scale; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QVariantMap properties() const { return m_properties; }
    void setProperties(const QVariantMap& properties) { m_properties = properties; }

    // Unequal when the pixel buffer, size, type or uid differ.
    bool operator==(const TSMat& other) const;
    bool operator!=(const TSMat& other) const { return !(*this == other); }

    // Registers the meta-type "TSMat" with its equality comparator (QVariant
    // equality). Runs once; also when an image is made, since modules may use
    // the type before Imagecore::init.
    static void registerMetaType();

private:
    cv::Mat m_mat;
    uint m_uid = 0;
    float m_scale = 1.f;
    QString m_name;
    QVariantMap m_properties;
};

Q_DECLARE_METATYPE(TSMat)
