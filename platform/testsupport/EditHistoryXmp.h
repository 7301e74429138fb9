#pragma once
// An XMP packet as an editor's export writes it, for tests of what a saved
// file keeps of other programs' metadata.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zvtest {

// exiftool's names of an edit history event's fields.
inline QStringList editHistoryFields()
{
    return {"HistoryAction", "HistoryInstanceID", "HistoryWhen", "HistorySoftwareAgent", "HistoryChanged"};
}

// An edit history of `events` events (structures of five fields in an
// ordered array), `keywords` keywords ("keyword 0" ...) and a creator tool,
// "Zanther Test Editor 4.2".
inline QByteArray editHistoryXmp(int events, int keywords)
{
    QByteArray xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                     "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                     "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                     "xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" "
                     "xmlns:stEvt=\"http://ns.adobe.com/xap/1.0/sType/ResourceEvent#\" "
                     "xmp:CreatorTool=\"Zanther Test Editor 4.2\"><xmpMM:History><rdf:Seq>";
    for (int i = 0; i < events; ++i)
        xmp += QString("<rdf:li rdf:parseType=\"Resource\"><stEvt:action>%1</stEvt:action>"
                       "<stEvt:instanceID>xmp.iid:%2</stEvt:instanceID><stEvt:when>2021-05-04T10:%3:%4+02:00</stEvt:when>"
                       "<stEvt:softwareAgent>Zanther Test Editor 4.2 (Linux)</stEvt:softwareAgent>"
                       "<stEvt:changed>/metadata</stEvt:changed></rdf:li>")
                   .arg(i % 3 ? "saved" : "converted")
                   .arg(i, 32, 16, QChar('0'))
                   .arg(i / 60 % 60, 2, 10, QChar('0'))
                   .arg(i % 60, 2, 10, QChar('0'))
                   .toUtf8();
    xmp += "</rdf:Seq></xmpMM:History><dc:subject><rdf:Bag>";
    for (int i = 0; i < keywords; ++i)
        xmp += QString("<rdf:li>keyword %1</rdf:li>").arg(i).toUtf8();
    return xmp + "</rdf:Bag></dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>";
}

} // namespace zvtest
