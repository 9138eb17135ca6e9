-- Working database of ZEV 2009 (SQLite). Yes/No columns are INTEGER 0/1.

CREATE TABLE tb_Configuracao (
    AnoDeclaracao TEXT,
    "Ano-Base" TEXT
);

CREATE TABLE tb_tela_dicas (
    Dicas INTEGER NOT NULL DEFAULT 0,
    AgrupamentoLavra INTEGER NOT NULL DEFAULT 0,
    AgrupamentoAgua INTEGER NOT NULL DEFAULT 0,
    ReservaMineral INTEGER NOT NULL DEFAULT 0,
    Retificacao INTEGER NOT NULL DEFAULT 0,
    Geologia INTEGER NOT NULL DEFAULT 0,
    Substancia INTEGER NOT NULL DEFAULT 0
);
