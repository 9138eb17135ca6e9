-- Declarant, registration catalogues, mining-rights titles, warnings.
--
-- Conventions of this file:
-- * Report tables carry the report key MineradorCPF_CNPJ (formatted CPF, 14 characters,
--   or CNPJ, 18) + AnoBaseZev (base year, 4 digits) and follow tb_Minerador through
--   ON UPDATE / ON DELETE CASCADE, so a corrected declarant id reaches every table and a
--   deleted report leaves no rows behind.
-- * A title is VELM (6 digits, no point) + AnoVELM (4 digits); the title's rows follow a
--   renumbered or deleted title in tb_VELM_Minerador.
-- * Yes/No columns hold 1/0. Dates held as date values are TEXT 'YYYY-MM-DD'; dates held
--   as typed texts keep the typed form ('dd/mm/yyyy', 'mm/yyyy').
-- * Text lengths in trailing comments are input limits of the screens, not enforced here.
-- * "Numbered by the database" columns: an insert that leaves the number Null gets the
--   greatest number of the whole table + 1 from a trigger; copies that bring their own
--   number keep it. The number is part of a key together with the report key, so reports
--   copied in from other files never collide with the ones already stored.

-- The declarant of one report: one row per declarant id and base year.
CREATE TABLE tb_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,             -- 14 (CPF) or 18 (CNPJ), punctuation included
    AnoBaseZev TEXT NOT NULL,                    -- 4
    Nome TEXT,                                   -- 80
    NomeFantasia TEXT,
    Sigla TEXT,
    EmpresaFilial INTEGER,                       -- Yes/No; carried, written by nothing
    IdGrupoEmpresarial INTEGER,
    IdNaturezaJuridica INTEGER,
    IdAtividadeEconomicaPrincipal INTEGER,
    CapitalSocial CURRENCY,
    VersaoZEV TEXT,
    DataEntregaZev TEXT,                         -- date, 'YYYY-MM-DD'
    NumeroProtocoloRecebimento TEXT,
    ResponsavelRecebimento TEXT,
    IdDistrito INTEGER,
    ResponsavelZevCPF TEXT,                      -- 14
    ResponsavelZevNumeroART TEXT,                -- 25
    ResponsavelZevDataArt TEXT,                  -- as typed, 'dd/mm/yyyy'
    ResponsavelZevIdJurisdicaoART INTEGER,
    ZevRetificador INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev),
    FOREIGN KEY (ResponsavelZevCPF) REFERENCES tb_Responsavel_ZEV (ResponsavelZevCPF)
        ON UPDATE CASCADE
);

-- The declarant's addresses and contacts, numbered 1..n; address 1 is the headquarters.
CREATE TABLE tb_Endereco_Complementar (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdEnderecoComplementar INTEGER NOT NULL,
    Sede INTEGER NOT NULL DEFAULT 0,
    Endereco TEXT,                               -- 80
    Bairro TEXT,                                 -- 50
    IdMunicipio INTEGER,
    CEP TEXT,                                    -- 9, '#####-###'
    CaixaPostal TEXT,                            -- 25
    HomePage TEXT,                               -- 80
    Email TEXT,                                  -- 80
    TelefoneFixo1 TEXT,                          -- 17
    TelefoneFixo2 TEXT,                          -- 17
    TelefoneFixo3 TEXT,                          -- 17
    TelefoneFax1 TEXT,                           -- 17
    TelefoneFax2 TEXT,                           -- 17
    TelefoneFax3 TEXT,                           -- 17
    TelefoneCelular1 TEXT,                       -- 17
    TelefoneCelular2 TEXT,                       -- 17
    TelefoneCelular3 TEXT,                       -- 17
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdEnderecoComplementar),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The Brazilian states (two-letter code and name).
CREATE TABLE tb_UF (
    IdUF TEXT NOT NULL PRIMARY KEY,              -- 2
    DescUF TEXT
);

-- The Brazilian municipalities with their state.
CREATE TABLE tb_Municipio (
    IdMunicipio INTEGER NOT NULL PRIMARY KEY,
    DescMunicipio TEXT,
    IdUF TEXT                                    -- 2
);

CREATE INDEX ix_Municipio_UF ON tb_Municipio (IdUF);

-- Legal natures of companies; ids run 1, 2, 3 ... without gaps.
CREATE TABLE tb_Natureza_Juridica (
    IdNaturezaJuridica INTEGER NOT NULL PRIMARY KEY,
    DescNaturezaJuridica TEXT
);

-- Main economic activities of companies.
CREATE TABLE tb_Atividade_Economica_Principal (
    IdAtividadeEconomicaPrincipal INTEGER NOT NULL PRIMARY KEY,
    DescAtividadeEconomicaPrincipal TEXT
);

-- Shareholders of a company declarant.
CREATE TABLE tb_Composicao_Societaria (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdSocioAcionista INTEGER,                    -- numbered by the database
    NomeSocioAcionista TEXT,                     -- 80
    ParticipacaoPercentual REAL,
    OrigemCapitalNacional INTEGER,
    OrigemCapitalEstrangeiro INTEGER,
    IdPais INTEGER,                              -- 111 = "Outros"
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdSocioAcionista),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TRIGGER tr_Composicao_Societaria_Numera AFTER INSERT ON tb_Composicao_Societaria
WHEN NEW.IdSocioAcionista IS NULL
BEGIN
    UPDATE tb_Composicao_Societaria
       SET IdSocioAcionista = (SELECT ifnull(max(IdSocioAcionista), 0) + 1 FROM tb_Composicao_Societaria)
     WHERE rowid = NEW.rowid;
END;

-- Board members of a company declarant.
CREATE TABLE tb_Diretoria_Empresa (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdDiretoriaEmpresa INTEGER,                  -- numbered by the database
    Nome TEXT,                                   -- 80
    Cargo TEXT,                                  -- 80
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdDiretoriaEmpresa),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TRIGGER tr_Diretoria_Empresa_Numera AFTER INSERT ON tb_Diretoria_Empresa
WHEN NEW.IdDiretoriaEmpresa IS NULL
BEGIN
    UPDATE tb_Diretoria_Empresa
       SET IdDiretoriaEmpresa = (SELECT ifnull(max(IdDiretoriaEmpresa), 0) + 1 FROM tb_Diretoria_Empresa)
     WHERE rowid = NEW.rowid;
END;

-- Countries.
CREATE TABLE tb_Pais (
    IdPais INTEGER NOT NULL PRIMARY KEY,
    DescPais TEXT
);

-- Business groups shared by all reports; rows the user added have Inclusao = 1.
CREATE TABLE tb_Grupo_Empresarial (
    IdGrupoEmpresarial INTEGER NOT NULL PRIMARY KEY,
    DescGrupoEmpresarial TEXT,                   -- 65, trimmed, upper case
    Inclusao INTEGER NOT NULL DEFAULT 0
);

-- Free complementary information of a report (at most one row).
CREATE TABLE tb_Informacao_Adicional (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    informacaoAdicional TEXT,                    -- no limit
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Suggestions and criticisms sent with a report (at most one row).
CREATE TABLE tb_Sugestao_Critica (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    SugestaoCritica TEXT,                        -- no limit
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Legal representatives of the declarant. MineradorCPF_CNPJ stays the first column: the
-- person lookup reads the first column as the declarant id.
CREATE TABLE tb_Representante_VELM (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    RepresentanteVELMCPF TEXT NOT NULL,          -- 14, '###.###.###-##'
    Nome TEXT,                                   -- 80
    Endereco TEXT,                               -- 80
    Bairro TEXT,                                 -- 50
    IdMunicipio INTEGER,
    CEP TEXT,                                    -- 9, '#####-###'
    CaixaPostal TEXT,                            -- 25
    HomePage TEXT,                               -- 80
    Email TEXT,                                  -- 80
    TelefoneFixo1 TEXT,                          -- 17
    TelefoneFixo2 TEXT,                          -- 17
    TelefoneFixo3 TEXT,                          -- 17
    TelefoneFax1 TEXT,                           -- 17
    TelefoneFax2 TEXT,                           -- 17
    TelefoneFax3 TEXT,                           -- 17
    TelefoneCelular1 TEXT,                       -- 17
    TelefoneCelular2 TEXT,                       -- 17
    TelefoneCelular3 TEXT,                       -- 17
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, RepresentanteVELMCPF),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The people who prepare reports, shared by all reports (one row per CPF).
CREATE TABLE tb_Responsavel_ZEV (
    ResponsavelZevCPF TEXT NOT NULL PRIMARY KEY, -- 14, '###.###.###-##'
    Nome TEXT,                                   -- 80
    IdProfissao INTEGER,                         -- 3 = profession not in the list
    DescProfissaoOutros TEXT,
    NumeroCREA TEXT,                             -- 25
    IdJurisdicaoCREA INTEGER,
    CONFEA_CREA TEXT,
    Endereco TEXT,                               -- 80
    Bairro TEXT,                                 -- 50
    CEP TEXT,                                    -- 9, '#####-###'
    IdMunicipio INTEGER,
    CaixaPostal TEXT,                            -- 25
    HomePage TEXT,                               -- 80
    Email TEXT,                                  -- 80
    TelefoneFixo1 TEXT,                          -- 17
    TelefoneFixo2 TEXT,                          -- 17
    TelefoneFixo3 TEXT,                          -- 17
    TelefoneFax1 TEXT,                           -- 17
    TelefoneFax2 TEXT,                           -- 17
    TelefoneFax3 TEXT,                           -- 17
    TelefoneCelular1 TEXT,                       -- 17
    TelefoneCelular2 TEXT,                       -- 17
    TelefoneCelular3 TEXT,                       -- 17
    DivulgacaoDados INTEGER,                     -- Yes/No; Null when the question was not asked
    UltimaAtualizacao TEXT                       -- date and time, 'YYYY-MM-DD HH:MM:SS'
);

-- Professions of technicians; ids 0-3 stand first, 3 = profession not in the list.
CREATE TABLE tb_Profissao (
    IdProfissao INTEGER NOT NULL PRIMARY KEY,
    DescProfissao TEXT
);

-- Jurisdictions (regional councils) of CREA registrations and ARTs.
CREATE TABLE tb_Jurisdicao (
    IdJurisdicao INTEGER NOT NULL PRIMARY KEY,
    DescJurisdicao TEXT
);

-- Mining-rights titles of a report.
CREATE TABLE tb_VELM_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,                          -- 6 digits
    AnoVELM TEXT NOT NULL,                       -- 4 digits
    IdDiplomaLegal INTEGER,
    Numero TEXT,                                 -- 10
    DOU TEXT,                                    -- date, 'YYYY-MM-DD'
    DataValidade TEXT,                           -- date, 'YYYY-MM-DD'; legal titles 5-8 only
    Area REAL,                                   -- hectares
    GrupamentoMineiro TEXT,                      -- written by nothing
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Substances of a title.
CREATE TABLE tb_Substancia_VELM_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    IdSubstanciaAgrupadora INTEGER,              -- written by nothing; delivered files may carry it
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Municipalities covered by a title.
CREATE TABLE tb_Municipio_VELM_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Members of mining groups, shared by all reports; a removed member keeps its row with
-- Exclusao = 1, rows the user added have Inclusao = 1.
CREATE TABLE tb_Grupamento_Mineiro (
    VELMGrupador TEXT NOT NULL,                  -- 6 digits
    AnoVELMGrupador TEXT NOT NULL,               -- 4 digits
    VELM TEXT NOT NULL,                          -- 6 digits
    AnoVELM TEXT NOT NULL,                       -- 4 digits
    NumeroGrupamento TEXT,
    AnoGrupamento TEXT,                          -- 4
    Inclusao INTEGER NOT NULL DEFAULT 0,
    Exclusao INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM)
);

CREATE INDEX ix_Grupamento_Mineiro_Membro ON tb_Grupamento_Mineiro (VELM, AnoVELM);

-- Kinds of legal title (ids 0-9).
CREATE TABLE tb_Diploma_Legal (
    IdDiplomaLegal INTEGER NOT NULL PRIMARY KEY,
    DescDiplomaLegal TEXT,
    Sigla TEXT
);

-- Mineral substances with their units; ids 4 and 5 are the two waters.
CREATE TABLE tb_Substancia (
    IdSubstancia INTEGER NOT NULL PRIMARY KEY,
    DescSubstancia TEXT,
    UnidadeReserva TEXT,                         -- 't', 'kg', 'ct', 'L', 'm³'
    DescPopularSubstancia TEXT,                  -- 'ÁGUA MINERAL' marks mineral water
    UnidadeTeor TEXT,                            -- '%', 'g/t', 'g/m³' or Null
    UnidadeContido TEXT,                         -- 't', 'kg', 'g', 'ct' or Null (no grade)
    UnidadeUsina TEXT,                           -- 't', 'kg'
    Simbolo TEXT,
    IdSubstanciaAgrupadora INTEGER,              -- the grouping substance (a row of this table)
    UnidadeTeorUsina TEXT                        -- Null = '%', or 'g/t'
);

-- Operational situation of a title in the base year.
CREATE TABLE tb_VELM_Minerador_Caracterizacao_Operacional (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdCaracterizacaoOperacional INTEGER,         -- 0-17
    VELMArrendado INTEGER,
    VELMCedido INTEGER,
    Data TEXT,                                   -- as typed, 'dd/mm/yyyy'
    DataInicioLavra TEXT,                        -- as typed, 'mm/yyyy'
    TipoOutros TEXT,                             -- 50
    MotivoOutros TEXT,                           -- 50
    VELMInformacao TEXT,                         -- 'S', 'N' or Null
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Operational situations: 0 in activity, 1-11 paralysed (kinds and reasons), 12-17 not started.
CREATE TABLE tb_Caracterizacao_Operacional (
    IdCaracterizacaoOperacional INTEGER NOT NULL PRIMARY KEY,
    SituacaoOperacional TEXT,
    TipoSituacaoOperacional TEXT,                -- '0', '1' or '2'
    Motivo TEXT
);

-- The three situations: in activity, paralysed, not started.
CREATE TABLE tb_Tipo_Situacao_Operacional (
    TipoSituacaoOperacional TEXT NOT NULL PRIMARY KEY,
    DescSituacaoOperacional TEXT
);

-- Holders of a ceded or leased title area ("0"-"3" cession, "4"-"7" lease).
CREATE TABLE tb_VELM_Minerador_Cessao_Arrendamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    CondicaoTitularidade TEXT,                   -- 1
    IdTitular INTEGER NOT NULL,                  -- greatest of the whole table + 1
    AverbacaoDOU TEXT,                           -- date, 'YYYY-MM-DD'
    ExtensaoArea REAL,                           -- hectares
    VELMOrigem TEXT,                             -- 'nnn.nnn/yyyy' as typed
    PrazoArrendamento TEXT,                      -- date, 'YYYY-MM-DD'
    CPF_CNPJTitular TEXT,                        -- 18
    NomeTitular TEXT,                            -- 80
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdTitular),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE INDEX ix_Cessao_Arrendamento_Titular ON tb_VELM_Minerador_Cessao_Arrendamento (IdTitular);

-- Links of titles to the mines (IdMina) and mineral-water complexes (IdAguaMineral) of a
-- report. Either unit column may be Null, so uniqueness is kept per unit by partial indexes
-- and the unit columns carry no foreign key.
CREATE TABLE tb_Mina_VELM_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE UNIQUE INDEX ux_Mina_VELM_Minerador_Mina
    ON tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina)
    WHERE IdMina IS NOT NULL;
CREATE UNIQUE INDEX ux_Mina_VELM_Minerador_Agua
    ON tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral)
    WHERE IdAguaMineral IS NOT NULL;
-- The partial indexes above serve no lookup by report or title (nor the title's foreign-key checks).
CREATE INDEX ix_Mina_VELM_Minerador ON tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);

-- Warnings of the last delivery check of a report, per check chapter (Modulo 0-8).
CREATE TABLE tb_Avisos (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdAviso INTEGER,                             -- numbered by the database
    Aviso TEXT,                                  -- no limit, lines split by CR
    Modulo INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAviso),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TRIGGER tr_Avisos_Numera AFTER INSERT ON tb_Avisos
WHEN NEW.IdAviso IS NULL
BEGIN
    UPDATE tb_Avisos
       SET IdAviso = (SELECT ifnull(max(IdAviso), 0) + 1 FROM tb_Avisos)
     WHERE rowid = NEW.rowid;
END;

---------------------------------------------------------------------------------------------------
-- Lookups within one report
---------------------------------------------------------------------------------------------------

-- A unit or title deleted, and a parent row whose relations cascade, find their rows through these:
-- each leads with the report key and the unit, title or parent key, so the work follows the rows
-- concerned rather than the size of the report. The person columns serve the clean-up of persons
-- no report names any more.
-- The links of a unit carry their titles, so that a unit's titles are read from the index alone (the partial unique
-- indexes above, covering too, would be walked whole).
CREATE INDEX ix_Mina_VELM_Minerador_Agua ON tb_Mina_VELM_Minerador
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, VELM, AnoVELM);
CREATE INDEX ix_Mina_VELM_Minerador_Mina ON tb_Mina_VELM_Minerador
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM);
-- The grouping screens count the report's titles marked 'N' (compared without case) among their totals.
CREATE INDEX ix_VELM_Minerador_Caracterizacao_Operacional_Informacao ON tb_VELM_Minerador_Caracterizacao_Operacional
    (MineradorCPF_CNPJ, AnoBaseZev, VELMInformacao COLLATE NOCASE);
-- The legal-characterization screen lists the report's titles in the order of their year and number, a stretch at
-- a time, and counts those whose legal title the catalogue holds: from the index alone.
CREATE INDEX ix_VELM_Minerador_Ordem ON tb_VELM_Minerador
    (MineradorCPF_CNPJ, AnoBaseZev, AnoVELM, VELM, IdDiplomaLegal);
-- The characterization screen lists the report's characterizations in the order of the titles' year and number.
CREATE INDEX ix_VELM_Minerador_Caracterizacao_Operacional_Ordem ON tb_VELM_Minerador_Caracterizacao_Operacional
    (MineradorCPF_CNPJ, AnoBaseZev, AnoVELM, VELM);
CREATE INDEX ix_Minerador_Responsavel_ZEV ON tb_Minerador
    (ResponsavelZevCPF);

-- A person is looked up by CPF or CNPJ in every report (the name offered when a new report or a
-- person is typed): these tables key the person after the report, so the id leads an index of its own.
CREATE INDEX ix_Representante_VELM_Representante ON tb_Representante_VELM
    (RepresentanteVELMCPF);
CREATE INDEX ix_Cessao_Arrendamento_CPF_CNPJTitular ON tb_VELM_Minerador_Cessao_Arrendamento
    (CPF_CNPJTitular);
