#pragma once
// The volumes mounted, as the system's mount table gives them (/proc/self/mountinfo), read from the table alone: no
// volume is asked anything, so that one whose server or driver stops answering holds no one who reads the table. What
// must be asked of a volume is asked by platform/Volumes.h, within a time limit.

#include <QList>
#include <QString>

#include <optional>

namespace zev::platform {

struct Montagem {
    quint64 dispositivo = 0; // as a file's st_dev on it gives it
    QString ponto;           // where it is mounted
    QString tipo;            // its file system
};

// Every mount, in the table's order (a mount over another's mount point comes after it); empty when the table cannot
// be read.
QList<Montagem> MontagensDoSistema();

// The mounts where someone keeps files, in the table's order: all but the system's own (mounted in /dev, /proc, /sys,
// /var/run or /var/lock) and the start-up's first root (type rootfs). The list the system's own list of volumes starts
// from before it asks each of them; "/" alone where there is no mount table.
QList<Montagem> VolumesMontados();

// The mount a path lies on by its names alone: the last mount on the longest mount point the absolute path lies under
// (the path need not be there, and its links are not followed). Nothing when the table cannot be read.
std::optional<Montagem> MontagemDe(const QString& caminho);
// The same among the mounts given (the table read once for many paths).
std::optional<Montagem> MontagemDe(const QString& caminho, const QList<Montagem>& montagens);
// Its mount point (empty when the table cannot be read), and its device.
QString RaizDoVolume(const QString& caminho);
std::optional<quint64> DispositivoMontadoEm(const QString& caminho);

// A device number as the table writes it ("major:minor"), and back (nothing for a text of another form).
QString TextoDispositivo(quint64 dispositivo);
std::optional<quint64> DispositivoDoTexto(const QString& texto);

} // namespace zev::platform
