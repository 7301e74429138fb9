/*
 * Pairs a cv::Mat with a uid, scale and name, registering the type with Qt on construction.
 */
#include "TSMat.h"

TSMat::TSMat(const cv::Mat& mat, uint uid, float scale, const QString& name)
    : m_mat(mat), m_uid(uid), m_scale(scale), m_name(name)
{
    registerMetaType();
}

bool TSMat::operator==(const TSMat& other) const
{
    // Compares the pixel address, not the pixels, so a deep copy is unequal; scale and name are
    // ignored.
    return m_mat.data == other.m_mat.data && m_mat.size == other.m_mat.size
        && m_mat.type() == other.m_mat.type() && m_uid == other.m_uid;
}

void TSMat::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<TSMat>("TSMat");
        QMetaType::registerEqualsComparator<TSMat>();
        return true;
    }();
    Q_UNUSED(registered);
}
