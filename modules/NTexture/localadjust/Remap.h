#pragma once

#include "GLFilterPass.h"

#include <cstdint>
#include <vector>

// Remaps the guide intensity around four consecutive reference levels per
// draw (3 k1 + 1 ... 3 k1 + 4 of m_K), one per channel, through a 1-D detail
// table; it also fixes the filter's reference-level count K.
//
// Table: 2 N entries around the centre N (difference 0); an entry holds N
// plus the change to a difference. The texture holds entry / 2047 for the
// first 2047 entries as 32-bit floats (an unsized red format would keep 8
// bits and quantise the curve).
class Remap : public GLFilterPass
{
public:
    Remap();
    ~Remap() override;

    bool initialize() override;

    // Detail table from four amounts: micro, small, medium, large.
    bool setup(float* amounts);
    // Power-law table, smoothed; K = levels.
    bool setup(int levels, float sigma, float alpha, float beta, float noise);
    void createRemapLUT(float* amounts);
    void createRemapLUT(int levels, float sigma, float alpha, float beta, float noise);

    // Binds the table as "lookupTable" on unit 0 for the next draw.
    void setLutTexture();
    // Uploads the table again; it has one row, so every row but 0 (and a
    // call before any setup) is refused with false.
    bool setLutTexture(int row);

    int levelCount() const { return m_K; }
    int tableWidth() const { return m_tableWidth; }
    const std::vector<std::uint16_t>& table() const { return m_table; }
    const std::vector<float>& floatTable() const { return m_floatTable; }
    GLuint lookupTexture() const { return m_lookupTexture; }

    static constexpr int kHalfSize = 1024;

private:
    void bindLookupTexture();
    void upload();

    GLuint m_lookupTexture = 0;
    int m_K = 0;
    int m_tableWidth = 0;
    std::vector<std::uint16_t> m_table;
    std::vector<float> m_floatTable;
};
