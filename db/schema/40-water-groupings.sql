-- Mineral-water complexes, their sources, movement, royalties, market, costs, inputs and machines;
-- the groupings of units for inputs and machinery; the energy matrices and water balances.
--
-- Conventions of this file:
-- * Report tables carry the report key MineradorCPF_CNPJ (formatted CPF or CNPJ, up to 18 characters)
--   + AnoBaseZev (4-digit text) and follow a change or a delete of the declarant row in tb_Minerador.
-- * Tables keyed by a mining-rights title (VELM, 6-digit text, + AnoVELM, 4-digit text) follow a
--   renumbering or a delete of the title row in tb_VELM_Minerador.
-- * Yes/No columns hold 0/1. Money columns are CURRENCY (NUMERIC affinity; the program stores values
--   rounded to four decimals). Dates stored as dates are TEXT 'YYYY-MM-DD'.
-- * The unit columns IdMina / IdAguaMineral of the input table shared by mines and complexes hold one
--   id and one Null, so its key is a unique index over ifnull(...) instead of a primary key.
-- * Ids that the program numbers "over the whole table" (IdFonteCaptacao, IdNumRegistro) are unique only
--   together with the rest of their key here: a restored or imported report may bring ids that another
--   report of the same database already uses.

-- One mineral-water complex (bottling plant and/or spa) of a report, with the answers that the
-- projection, labour and investment chapters keep on the complex itself.
CREATE TABLE tb_Agua_Mineral_Mina_Minerador (
    IdAguaMineral INTEGER NOT NULL,
    AnoBaseZev TEXT NOT NULL,                  -- 4
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    DescAguaMineral TEXT,                      -- 80
    Endereco TEXT,                             -- location and access roads, several lines
    IdMunicipio INTEGER,
    InicioOperacao TEXT,                       -- 'mm/yyyy' as typed
    TotalFonteCaptacao INTEGER,
    NomeComercialAgua TEXT,                    -- 255
    NumeroLicencaOperacao TEXT,                -- 20
    DataValidade TEXT,                         -- date 'YYYY-MM-DD'
    OrgaoAmbientalEmissor TEXT,                -- 50
    QtdLinhaEnvase INTEGER,
    CapacidadeInstaladaEnvase REAL,            -- litres per year
    EstrutOrganizPCMSO INTEGER,
    EstrutOrganizPGR INTEGER,
    EstrutOrganizPPRA INTEGER,
    EstrutOrganizSESMT INTEGER,
    EstrutOrganizCIPAMIN INTEGER,
    Horas_Homem_Trabalho_Sem01 REAL,
    Horas_Homem_Trabalho_Sem02 REAL,
    Total_Dias_Perdidos_Acidente_Sem01 REAL,
    Total_Dias_Perdidos_Acidente_Sem02 REAL,
    Total_Dias_Perdidos_Doenca_Sem01 REAL,
    Total_Dias_Perdidos_Doenca_Sem02 REAL,
    InvestimentoAnoBase TEXT,                  -- 'S' / 'N'
    ISO9000 TEXT,                              -- 'O' obtained / 'I' being implemented
    ISO1400 TEXT,                              -- 'O' / 'I'
    ComposCapitalNacional REAL,                -- percent
    ComposCapitalEstrangeiro REAL,             -- percent
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- One water source (captation) of a complex under a title and municipality, with its classification.
CREATE TABLE tb_Agua_Mineral_VELM_Fonte_Captacao (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdMunicipio INTEGER NOT NULL,
    IdFonteCaptacao INTEGER NOT NULL,
    DescFonteCaptacao TEXT,                    -- 80
    TipoCaptacao TEXT,                         -- 'P' tube well / 'S' natural spring
    ProfundidadePoco REAL,                     -- metres
    NivelEstaticoAquifero REAL,                -- metres
    IdSituacaoOperacionalFonte INTEGER,
    TerrenoTerceirizado INTEGER NOT NULL DEFAULT 0,
    VazaoMedia REAL,                           -- litres per hour
    Producao REAL,                             -- litres captured in the base year
    GeologiaLocal TEXT,
    IdTipoAquifero INTEGER,
    ClassificacaoAguaVELM TEXT,                -- 255; not Null = the source is classified
    IdClassificacaoTemperaturaFonte INTEGER,
    ContemFluoreto INTEGER,
    QtdFluoreto REAL,                          -- mg/litre
    ContemSodio INTEGER,
    QtdSodio REAL,                             -- mg/litre
    LaboratorioProprio INTEGER,
    LaboratorioTerceirizado INTEGER,
    AnaliseAguaData TEXT,                      -- date 'YYYY-MM-DD'
    AnaliseAguaBoletim TEXT,                   -- 80
    AnaliseAguaLaboratorio TEXT,               -- 80
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdFonteCaptacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX ix_Agua_Mineral_VELM_Fonte_Captacao_Fonte
    ON tb_Agua_Mineral_VELM_Fonte_Captacao (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdFonteCaptacao);

-- The uses declared for the water of a source (one row per ticked use).
CREATE TABLE tb_Agua_Mineral_Fonte_Uso (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdMunicipio INTEGER NOT NULL,
    IdFonteCaptacao INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdFonteCaptacao,
                 IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The geographic point(s) of a source.
CREATE TABLE tb_Agua_Mineral_Fonte_Coordenada_Geografica (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdMunicipio INTEGER NOT NULL,
    IdAguaMineral INTEGER NOT NULL,
    IdFonteCaptacao INTEGER NOT NULL,
    IdCoordenadaGeografica INTEGER NOT NULL,
    ponto INTEGER,
    Posicionamento TEXT,                       -- 'N' / 'S' of the equator
    Latitude TEXT,
    Longitude TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdFonteCaptacao,
                 IdCoordenadaGeografica),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The chemical-composition items ticked for a source.
CREATE TABLE tb_Fonte_Classificacao_Quimica (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdMunicipio INTEGER NOT NULL,
    IdFonteCaptacao INTEGER NOT NULL,
    IdClassificacaoQuimicaFonte INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdFonteCaptacao,
                 IdClassificacaoQuimicaFonte),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The gas items ticked for a source.
CREATE TABLE tb_Fonte_Classificacao_Gases (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdMunicipio INTEGER NOT NULL,
    IdFonteCaptacao INTEGER NOT NULL,
    IdClassificacaoGasesFonte INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdFonteCaptacao,
                 IdClassificacaoGasesFonte),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Operational situations of a source; situation 1 (in operation) must report point, flow and production.
CREATE TABLE tb_Agua_Mineral_Situacao_Operacional_Fonte (
    IdSituacaoOperacionalFonte INTEGER PRIMARY KEY,
    DescSituacaoOperacionalFonte TEXT
);

-- Aquifer types.
CREATE TABLE tb_Tipo_Aquifero (
    IdTipoAquifero INTEGER PRIMARY KEY,
    DescTipoAquifero TEXT
);

-- Uses of mineral water: 0 bottled for sale, 1 to 3 the uses by consumption.
CREATE TABLE tb_Agua_Mineral_Uso_Destinacao (
    IdUsoDestinacao INTEGER PRIMARY KEY,
    DescUsoDestinacao TEXT
);

-- Chemical-composition classes of a water; item 23 (no correlation) excludes every other item.
CREATE TABLE tb_Classificacao_Quimica_Fonte (
    IdClassificacaoQuimicaFonte INTEGER PRIMARY KEY,
    DescClassificacaoQuimicaFonte TEXT
);

-- Gas classes of a source.
CREATE TABLE tb_Classificacao_Gases_Fonte (
    IdClassificacaoGasesFonte INTEGER PRIMARY KEY,
    descClassificacaoGasesFonte TEXT
);

-- Temperature classes of a source.
CREATE TABLE tb_Classificacao_Temperatura_fonte (
    IdClassificacaoTemperaturaFonte INTEGER PRIMARY KEY,
    DescClassificacaoTemperaturaFonte TEXT
);

-- Monthly litres and values of water sold per container type (use 0) or consumed per use (type 5).
CREATE TABLE tb_Agua_Mineral_Movimentacao_Producao (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    QtdJan REAL, QtdFev REAL, QtdMar REAL, QtdAbr REAL, QtdMai REAL, QtdJun REAL,
    QtdJul REAL, QtdAgo REAL, QtdSet REAL, QtdOut REAL, QtdNov REAL, QtdDez REAL,
    ValorJan CURRENCY, ValorFev CURRENCY, ValorMar CURRENCY, ValorAbr CURRENCY, ValorMai CURRENCY,
    ValorJun CURRENCY, ValorJul CURRENCY, ValorAgo CURRENCY, ValorSet CURRENCY, ValorOut CURRENCY,
    ValorNov CURRENCY, ValorDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdUsoDestinacao,
                 IdTipoEnvase),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX ix_Agua_Mineral_Movimentacao_Producao_Uso
    ON tb_Agua_Mineral_Movimentacao_Producao (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdUsoDestinacao);

-- Whether a movement's sales include gasified products, and of which kind (one row per movement, use 0).
CREATE TABLE tb_Agua_Mineral_Gaseificacao (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL DEFAULT 0,
    ExistenciaProdutosgaseificados INTEGER NOT NULL DEFAULT 0,
    GaseificacaoNatural INTEGER NOT NULL DEFAULT 0,
    GaseificacaoArtificial INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Container types of bottled water: 0 to 4 the sales containers in this order, 5 the consumption rows.
CREATE TABLE tb_Tipo_Envase (
    IdTipoEnvase INTEGER PRIMARY KEY,
    DescTipoEnvase TEXT
);

-- Head of a water royalty line (title, complex, municipality) with the base year's royalty credit.
CREATE TABLE tb_Agua_Mineral_CFEM (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    CreditoCFEM CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly operation values (sales plus own use) of a water royalty line.
CREATE TABLE tb_Agua_Mineral_CFEM_Apurada (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    ValorApuradoJan CURRENCY, ValorApuradoFev CURRENCY, ValorApuradoMar CURRENCY, ValorApuradoAbr CURRENCY,
    ValorApuradoMai CURRENCY, ValorApuradoJun CURRENCY, ValorApuradoJul CURRENCY, ValorApuradoAgo CURRENCY,
    ValorApuradoSet CURRENCY, ValorApuradoOut CURRENCY, ValorApuradoNov CURRENCY, ValorApuradoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        REFERENCES tb_Agua_Mineral_CFEM (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly ICMS of a water royalty line.
CREATE TABLE tb_Agua_Mineral_CFEM_ICMS_Recolhido (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    ICMSRecolhidoJan CURRENCY, ICMSRecolhidoFev CURRENCY, ICMSRecolhidoMar CURRENCY, ICMSRecolhidoAbr CURRENCY,
    ICMSRecolhidoMai CURRENCY, ICMSRecolhidoJun CURRENCY, ICMSRecolhidoJul CURRENCY, ICMSRecolhidoAgo CURRENCY,
    ICMSRecolhidoSet CURRENCY, ICMSRecolhidoOut CURRENCY, ICMSRecolhidoNov CURRENCY, ICMSRecolhidoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        REFERENCES tb_Agua_Mineral_CFEM (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly other deductions of a water royalty line.
CREATE TABLE tb_Agua_Mineral_CFEM_Deducao (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    ValorDeducaoJan CURRENCY, ValorDeducaoFev CURRENCY, ValorDeducaoMar CURRENCY, ValorDeducaoAbr CURRENCY,
    ValorDeducaoMai CURRENCY, ValorDeducaoJun CURRENCY, ValorDeducaoJul CURRENCY, ValorDeducaoAgo CURRENCY,
    ValorDeducaoSet CURRENCY, ValorDeducaoOut CURRENCY, ValorDeducaoNov CURRENCY, ValorDeducaoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        REFERENCES tb_Agua_Mineral_CFEM (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly royalty collected for a water royalty line.
CREATE TABLE tb_Agua_Mineral_CFEM_Recolhida (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    ValorRecolhidaJan CURRENCY, ValorRecolhidaFev CURRENCY, ValorRecolhidaMar CURRENCY,
    ValorRecolhidaAbr CURRENCY, ValorRecolhidaMai CURRENCY, ValorRecolhidaJun CURRENCY,
    ValorRecolhidaJul CURRENCY, ValorRecolhidaAgo CURRENCY, ValorRecolhidaSet CURRENCY,
    ValorRecolhidaOut CURRENCY, ValorRecolhidaNov CURRENCY, ValorRecolhidaDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        REFERENCES tb_Agua_Mineral_CFEM (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- For each month's royalty payment of a water line, the months of assessment it pays (free text).
CREATE TABLE tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    VELM TEXT NOT NULL,                        -- 6
    AnoVELM TEXT NOT NULL,                     -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    MesCompetenciaRecolhidaJan TEXT,           -- 80 each
    MesCompetenciaRecolhidaFev TEXT,
    MesCompetenciaRecolhidaMar TEXT,
    MesCompetenciaRecolhidaAbr TEXT,
    MesCompetenciaRecolhidaMai TEXT,
    MesCompetenciaRecolhidaJun TEXT,
    MesCompetenciaRecolhidaJul TEXT,
    MesCompetenciaRecolhidaAgo TEXT,
    MesCompetenciaRecolhidaSet TEXT,
    MesCompetenciaRecolhidaOut TEXT,
    MesCompetenciaRecolhidaNov TEXT,
    MesCompetenciaRecolhidaDez TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        REFERENCES tb_Agua_Mineral_CFEM (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- One destination line (country, state) of the water a complex sold in one container type.
CREATE TABLE tb_Agua_Mineral_Distribuicao_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    IdPais INTEGER,                            -- 14 = Brasil
    IdUF TEXT,                                 -- 2; 'NC' for a destination abroad
    IdNumRegistro INTEGER NOT NULL,
    ParticipPercentualAproximada REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdNumRegistro),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The municipality (9999 abroad) and approximate share of one destination line.
CREATE TABLE tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    IdPais INTEGER,
    IdUF TEXT,                                 -- 2; 'NC' for a destination abroad
    IdNumRegistro INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,              -- 9999 for a destination abroad
    ParticipPercentualAproximada REAL,         -- percent, 0 < share <= 100
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdNumRegistro, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdNumRegistro)
        REFERENCES tb_Agua_Mineral_Distribuicao_Mercado_Consumidor
            (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, IdNumRegistro)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- A principal buyer of the water a complex sold in one container type (internal or external market).
CREATE TABLE tb_Agua_Mineral_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                    -- 18; formatted CPF/CNPJ, or the external buyer's number
    Nome TEXT,                                 -- 80
    MercadoConsumidor TEXT,                    -- 'I' internal / 'E' external
    Quantidade REAL,                           -- litres
    Valor CURRENCY,                            -- R$ (internal) or US$ (external)
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, CPF_CNPJ),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The municipalities where an internal buyer takes the water.
CREATE TABLE tb_Agua_Mineral_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                    -- 18
    IdMunicipio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, CPF_CNPJ, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The destination countries of an external buyer.
CREATE TABLE tb_Agua_Mineral_Mercado_Consumidor_Pais (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoEnvase INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                    -- 18
    IdPais INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, CPF_CNPJ, IdPais),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Machines and equipment of a complex by type, ownership ('P'/'T') and acquisition in the base year.
CREATE TABLE tb_Agua_Mineral_Maquina_Equipamento (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdTipoMaquinaEquipamento INTEGER NOT NULL,
    CondicaoPropriedade TEXT NOT NULL,         -- 'P' own / 'T' third parties ('PT' read as both)
    AdquiridoNoAnoBase INTEGER NOT NULL,       -- 1 acquired or contracted in the base year / 0 not
    Quantidade REAL,
    CapacidadeNominal TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade,
                 AdquiridoNoAnoBase),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Litres of marketable production a complex projects per use for the three years after the base year.
CREATE TABLE tb_Agua_Mineral_Projecao_Producao (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    ProjecaoAnoBase01 REAL,
    ProjecaoAnoBase02 REAL,
    ProjecaoAnoBase03 REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Production cost of a complex per use and cost item; item 8 holds the mean sale price at the source.
CREATE TABLE tb_Agua_Mineral_Mina_Custo (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdAguaMineral INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    IdCusto INTEGER NOT NULL,
    Custo CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdUsoDestinacao, IdCusto),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Annual consumption of an input by one unit: a mine (IdMina) or a mineral-water complex (IdAguaMineral).
CREATE TABLE tb_Mina_Minerador_Insumo (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdInsumo INTEGER NOT NULL,
    QtdConsumida REAL,
    CHECK ((IdMina IS NULL) <> (IdAguaMineral IS NULL)),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Insumo
    ON tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1),
                                 IdInsumo);
CREATE INDEX ix_Mina_Minerador_Insumo_Mina ON tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Insumo_Agua ON tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);

-- A grouping of the report's units for declaring inputs ('I') or machinery ('M').
CREATE TABLE tb_Agrupamento (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    TipoAgrupamento TEXT NOT NULL,             -- 'I' inputs / 'M' machinery
    IdAgrupamento INTEGER NOT NULL,
    DescAgrupamento TEXT,                      -- member names joined by '/'
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- A member unit of a grouping: mine (Mina), plant (Usina, with its owner) or complex (both flags 0).
CREATE TABLE tb_Agrupamento_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    TipoAgrupamento TEXT NOT NULL,             -- 1
    IdAgrupamento INTEGER NOT NULL,
    IdMina_Usina INTEGER NOT NULL,             -- IdMina, IdUsina or IdAguaMineral
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    ProprietarioCPF_CNPJ TEXT,                 -- 18; the plant's owner, Null for mines and complexes
    AguaMineral INTEGER NOT NULL DEFAULT 0,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        REFERENCES tb_Agrupamento (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Agrupamento_Detalhe
    ON tb_Agrupamento_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, IdMina_Usina, Mina,
                               Usina, ifnull(ProprietarioCPF_CNPJ, ''));

-- The input lines of an inputs grouping.
CREATE TABLE tb_Agrupamento_Insumos (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    TipoAgrupamento TEXT NOT NULL,             -- 1
    IdAgrupamento INTEGER NOT NULL,
    IdInsumo INTEGER NOT NULL,
    Quantidade REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, IdInsumo),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        REFERENCES tb_Agrupamento (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- The machine lines of a machinery grouping, by type, ownership and acquisition in the base year.
CREATE TABLE tb_Agrupamento_Maquinas_Equipamentos (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    TipoAgrupamento TEXT NOT NULL,             -- 1
    IdAgrupamento INTEGER NOT NULL,
    IdTipoMaquinaEquipamento INTEGER NOT NULL,
    CondicaoPropriedade TEXT NOT NULL,         -- 'P' / 'T' ('PT' read as both)
    AdquiridoNoAnoBase INTEGER NOT NULL,       -- 1 / 0
    Quantidade REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, IdTipoMaquinaEquipamento,
                 CondicaoPropriedade, AdquiridoNoAnoBase),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        REFERENCES tb_Agrupamento (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- An energy matrix ('E') or a water balance ('H') of a group of the report's units.
CREATE TABLE tb_Matriz_Energetica_Hidrica (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    Matriz TEXT NOT NULL,                      -- 'E' energy / 'H' water
    IdMatriz INTEGER NOT NULL,
    DescMatriz TEXT,                           -- member descriptions joined by '/'
    Hidrica_Rio TEXT,
    Hidrica_BaciaHidrografica TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- A member unit of a matrix: exactly one of Mina, Usina, AguaMineral is 1; plants carry their owner.
CREATE TABLE tb_Matriz_Energetica_Hidrica_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    Matriz TEXT NOT NULL,                      -- 1
    IdMatriz INTEGER NOT NULL,
    IdMina_Usina_Agua INTEGER NOT NULL,        -- IdMina, IdUsina or IdAguaMineral
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0,
    ProprietarioCPF_CNPJ TEXT,                 -- 18; the plant's owner, Null for mines and complexes
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        REFERENCES tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Matriz_Energetica_Hidrica_Detalhe
    ON tb_Matriz_Energetica_Hidrica_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, IdMina_Usina_Agua,
                                             Mina, Usina, AguaMineral, ifnull(ProprietarioCPF_CNPJ, ''));

-- Base-year value and three-year projection of each balance item of a matrix.
CREATE TABLE tb_Matriz_Energetica_Hidrica_Balanco (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    Matriz TEXT NOT NULL,                      -- 1
    IdMatriz INTEGER NOT NULL,
    IdBalancoEnergeticoHidrico INTEGER NOT NULL,
    BalancoAnoBase REAL,                       -- kWh/year (energy), m3/year or percent (water)
    ProjecaoAnoBase01 REAL,
    ProjecaoAnoBase02 REAL,
    ProjecaoAnoBase03 REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, IdBalancoEnergeticoHidrico),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        REFERENCES tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Own energy generation or own water capture sources of a matrix, at most one row per kind.
CREATE TABLE tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria (
    MineradorCPF_CNPJ TEXT NOT NULL,           -- 18
    AnoBaseZev TEXT NOT NULL,                  -- 4
    Matriz TEXT NOT NULL,                      -- 1
    IdMatriz INTEGER NOT NULL,
    IdGeracaoCaptacaoPropria INTEGER NOT NULL,
    CapacidadeInstalada REAL,                  -- kW (energy); Null for water
    Qtd_Gerada_Captada REAL,                   -- kWh/year (energy) or m3 (water)
    Percentual_Gerado_Captado REAL,            -- percent
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, IdGeracaoCaptacaoPropria),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        REFERENCES tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Balance items: water items 1-5 and 9, energy items 7 (own generation) and 8 (bought from third parties).
CREATE TABLE tb_Balanco_Energetico_Hidrico (
    IdBalancoEnergeticoHidrico INTEGER PRIMARY KEY,
    DescBalancoEnergeticoHidrico TEXT,
    MatrizEnergetica INTEGER NOT NULL DEFAULT 0,
    MatrizHidrica INTEGER NOT NULL DEFAULT 0
);

-- Kinds of own source: 1-8 energy generation, 9-12 water capture.
CREATE TABLE tb_Geracao_Captacao_Propria (
    IdGeracaoCaptacaoPropria INTEGER PRIMARY KEY,
    DescGeracaoCaptacaoPropria TEXT,
    MatrizEnergetica INTEGER NOT NULL DEFAULT 0,
    MatrizHidrica INTEGER NOT NULL DEFAULT 0
);

---------------------------------------------------------------------------------------------------
-- Lookups within one report
---------------------------------------------------------------------------------------------------

-- A unit or title deleted, and a parent row whose relations cascade, find their rows through these:
-- each leads with the report key and the unit, title or parent key, so the work follows the rows
-- concerned rather than the size of the report.
CREATE INDEX ix_Agua_Mineral_CFEM_Agua ON tb_Agua_Mineral_CFEM
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_CFEM_Apurada_Agua ON tb_Agua_Mineral_CFEM_Apurada
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_CFEM_Deducao_Agua ON tb_Agua_Mineral_CFEM_Deducao
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_CFEM_ICMS_Recolhido_Agua ON tb_Agua_Mineral_CFEM_ICMS_Recolhido
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_CFEM_Recolhida_Agua ON tb_Agua_Mineral_CFEM_Recolhida
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_CFEM_Recolhida_Meses_Competencia_Agua ON tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_Fonte_Coordenada_Geografica_Agua ON tb_Agua_Mineral_Fonte_Coordenada_Geografica
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_Fonte_Uso_Agua ON tb_Agua_Mineral_Fonte_Uso
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Agua_Mineral_Gaseificacao_Agua ON tb_Agua_Mineral_Gaseificacao
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Fonte_Classificacao_Gases_Agua ON tb_Fonte_Classificacao_Gases
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Fonte_Classificacao_Quimica_Agua ON tb_Fonte_Classificacao_Quimica
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
-- A buyer is looked up by CPF or CNPJ in every report (see the registration file).
CREATE INDEX ix_Agua_Mineral_Mercado_Consumidor_CPF_CNPJ ON tb_Agua_Mineral_Mercado_Consumidor
    (CPF_CNPJ);
