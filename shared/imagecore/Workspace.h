#pragma once

#include "ColorManagementSystem.h"
#include "FileInfo.h"
#include "ImagecoreExport.h"

// Process-wide holders. m_fileInfo is filled by every import and read by the
// export, both on the image-server thread (no lock). m_colorManagementSystem is
// the display colour management: the GUI thread sets the profile, the render
// thread converts (it guards itself).
class IMAGECORE_EXPORT Workspace
{
public:
    static Zanther::FileInfo m_fileInfo;
    static ColorManagementSystem m_colorManagementSystem;
};
