/*
 * Defines two static members of Workspace, constructed in this order.
 */
#include "Workspace.h"

Zanther::FileInfo Workspace::m_fileInfo;
ColorManagementSystem Workspace::m_colorManagementSystem;
