-- Mining chapter: mines, reserves, geology and research, raw production and its royalties (CFEM),
-- distribution and buyers, mining costs, labour, investments, environment, inputs and machines.
--
-- Conventions of this file:
--   report key = MineradorCPF_CNPJ (formatted CPF, 14 characters, or CNPJ, 18) + AnoBaseZev (4 digits);
--   title      = VELM (6 digits) + AnoVELM (4 digits);
--   unit       = IdMina or IdAguaMineral, the other one NULL (tables shared by mines and water complexes:
--                no PRIMARY KEY over them, a UNIQUE index over ifnull(...) instead);
--   Yes/No columns hold 0/1; CURRENCY columns are rounded to four decimals by the program;
--   every report table follows its declarant row (declarant id corrected in place, report deleted).

------------------------------------------------------------------------------------------------------
-- Mine basic data
------------------------------------------------------------------------------------------------------

-- One mine of a report, with the columns the other mine chapters keep on it.
CREATE TABLE tb_Mina_Minerador (
    MineradorCPF_CNPJ TEXT NOT NULL,                -- 14/18
    AnoBaseZev TEXT NOT NULL,                       -- 4
    IdMina INTEGER NOT NULL,                        -- greatest of the report + 1
    DescMina TEXT,                                  -- 80
    Endereco TEXT,                                  -- several lines, kept as typed
    IdMunicipio INTEGER,
    IdSubstancia INTEGER,                           -- main substance
    InicioOperacao TEXT,                            -- 'mm/yyyy' as typed
    GrauMecanizacao INTEGER,                        -- 0 manual, 1 semi-mechanised, 2 mechanised
    OperadaPorTerceiros INTEGER NOT NULL DEFAULT 0,
    VidaUtilMina INTEGER,                           -- years, up to 4 digits
    ProdutividadeMaoDeObra REAL,
    UnidProdutividadeMedia TEXT,                    -- 't/homem/hora'
    CapacidadeInstaladaROM REAL,
    UnidCapacidadeTotalROM TEXT,                    -- 't/ano'
    RelacaoEsterilMinerio TEXT,                     -- 'waste/ore', e.g. '2,50/1,00'; '/' when both blank
    UsoExplosivo INTEGER,
    ProfundidadeAtual REAL,
    ProfundidadeProjetada REAL,
    QtdFrenteLavra INTEGER,                         -- up to 4 digits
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
    InvestimentoAnoBase TEXT,                       -- 'S' / 'N'
    ISO9000 TEXT,                                   -- 'O' obtained / 'I' being implemented
    ISO1400 TEXT,                                   -- 'O' / 'I' (ISO 14000)
    ComposCapitalNacional REAL,                     -- percent
    ComposCapitalEstrangeiro REAL,                  -- percent
    NumeroLicencaOperacao TEXT,                     -- 20
    DataValidade TEXT,                              -- 'dd/mm/yyyy' as typed
    OrgaoAmbientalEmissor TEXT,                     -- 50
    ProgRecupAreasDegradadas TEXT,                  -- 'I' none, 'E' in execution, 'N' not executed
    AreaReflorestada REAL,                          -- ha
    EsterilTotalGerado REAL,                        -- m3
    EstrutOrganizEIA INTEGER,
    EstrutOrganizPCA INTEGER,
    EstrutOrganizPRADE INTEGER,
    EstrutOrganizRIMA INTEGER,
    IdIdade INTEGER,
    IdModeloGenetico INTEGER,
    IdMorfologia INTEGER,
    Litologia TEXT,
    Paragenese TEXT,
    PesquisaMineral TEXT,                           -- 'S' / 'N'
    LevantamentoGeologicoArea REAL,                 -- ha
    LevantamentoGeofisicoArea REAL,                 -- ha
    IdEscalaMapa INTEGER,
    MapaGeologicoPlanimetrica INTEGER NOT NULL DEFAULT 0,
    MapaGeologicoPlanialtimetrica INTEGER NOT NULL DEFAULT 0,
    PocoQtd REAL,
    PocoMetragem REAL,
    TrincheiraQtd REAL,
    TrincheiraMetragem REAL,
    TunelGaleriaQtd REAL,
    TunelGaleriaMetragem REAL,
    QtdAcidentesFatais INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Mining methods of a mine with the recovery of each.
CREATE TABLE tb_Mina_Minerador_Metodo_Lavra (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMetodoLavra INTEGER NOT NULL,
    RecuperacaoLavra REAL,                          -- percent; NULL when not typed
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMetodoLavra),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Planned uses of a mine's area after closure.
CREATE TABLE tb_Mina_Minerador_Fase_Exaustao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdFaseExaustao INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdFaseExaustao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Geopolitical positions of a mine or of a mineral-water complex.
CREATE TABLE tb_Mina_Posicionamento_Geopolitico (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,                                 -- NULL on complex rows
    IdAguaMineral INTEGER,                          -- NULL on mine rows
    IdPosicionamentoGeopolitico INTEGER NOT NULL,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Posicionamento_Geopolitico ON tb_Mina_Posicionamento_Geopolitico
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdPosicionamentoGeopolitico);

-- Geographic points of a mine (polygon 'N' and central point 'S') or of a complex (Central NULL).
CREATE TABLE tb_Coordenada_Geografica_Mina (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdCoordenadaGeografica INTEGER NOT NULL,        -- number of the point in its list, from 1
    Ponto INTEGER,                                  -- same number
    Posicionamento TEXT,                            -- 'N' / 'S' hemisphere
    Latitude TEXT,                                  -- e.g. 07°24'32''3
    Longitude TEXT,
    Central TEXT,                                   -- 'N' polygon, 'S' central point, NULL on complexes
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Coordenada_Geografica_Mina ON tb_Coordenada_Geografica_Mina
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), ifnull(Central, ''),
     IdCoordenadaGeografica);

-- Mining methods: 1-14 open pit (14 the catch-all), 15-28 underground (28 the catch-all).
CREATE TABLE tb_Metodo_Lavra (
    IdMetodoLavra INTEGER PRIMARY KEY,
    DescMetodoLavra TEXT,
    ModalidadeMetodoLavra TEXT                      -- '0' open pit, '1' underground
);

-- Planned uses of the area after a mine closes.
CREATE TABLE tb_Fase_Exaustao (
    IdFaseExaustao INTEGER PRIMARY KEY,
    DescFaseExaustao TEXT
);

-- Geopolitical positions (13 = "Outros").
CREATE TABLE tb_Posicionamento_Geopolitico (
    IdPosicionamentoGeopolitico INTEGER PRIMARY KEY,
    DescPosicionamentoGeopolitico TEXT
);

-- Persons and companies that work mines for declarants (shared by all reports).
CREATE TABLE tb_Operador_Mina (
    OperadorMinaCPF_CNPJ TEXT NOT NULL PRIMARY KEY, -- 14/18, formatted
    Nome TEXT,
    NomeFantasia TEXT,
    Sigla TEXT,
    IdGrupoEmpresarial INTEGER,
    IdNaturezaJuridica INTEGER,
    IdAtividadeEconomicaPrincipal INTEGER,
    Endereco TEXT,
    Bairro TEXT,
    IdMunicipio INTEGER,
    CEP TEXT,
    CaixaPostal TEXT,
    HomePage TEXT,
    Email TEXT,
    TelefoneFixo1 TEXT,
    TelefoneFixo2 TEXT,
    TelefoneFixo3 TEXT,
    TelefoneFax1 TEXT,
    TelefoneFax2 TEXT,
    TelefoneFax3 TEXT,
    TelefoneCelular1 TEXT,
    TelefoneCelular2 TEXT,
    TelefoneCelular3 TEXT
);

-- The third party that works one mine of a report (at most one per mine).
CREATE TABLE tb_Mina_Operada_Terceiros (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    OperadorMinaCPF_CNPJ TEXT NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

------------------------------------------------------------------------------------------------------
-- Technicians responsible for mining
------------------------------------------------------------------------------------------------------

-- Technicians responsible for mining, shared by all reports, mines and complexes.
CREATE TABLE tb_Responsavel_Tecnico_Lavra (
    ResponsavelTecnicoLavraCPF TEXT NOT NULL PRIMARY KEY, -- 14, '###.###.###-##'
    Nome TEXT,                                      -- 80
    IdProfissao INTEGER,
    NumeroCREA TEXT,                                -- 25
    IdJurisdicaoCREA INTEGER,
    Endereco TEXT,                                  -- 80
    Bairro TEXT,                                    -- 20
    CEP TEXT,                                       -- 9, '#####-###'
    IdMunicipio INTEGER,
    CaixaPostal TEXT,                               -- 25
    HomePage TEXT,                                  -- 80
    Email TEXT,                                     -- 80
    TelefoneFixo1 TEXT,                             -- 17
    TelefoneFixo2 TEXT,                             -- 17
    TelefoneFixo3 TEXT,                             -- 17
    TelefoneFax1 TEXT,                              -- 17
    TelefoneFax2 TEXT,                              -- 17
    TelefoneFax3 TEXT,                              -- 17
    TelefoneCelular1 TEXT,                          -- 17
    TelefoneCelular2 TEXT,                          -- 17
    TelefoneCelular3 TEXT,                          -- 17
    UltimaAtualizacao TEXT,                         -- date and time, ISO 'YYYY-MM-DD HH:MM:SS'
    DescProfissaoOutros TEXT,
    CONFEA_CREA TEXT
);

-- One period of a technician at a mine or a complex of a report.
CREATE TABLE tb_Mina_Minerador_Responsavel_Tecnico_Lavra (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    ResponsavelTecnicoLavraCPF TEXT NOT NULL,
    ResponsavelTecnicoLavraPeriodoInicial TEXT,     -- date, ISO 'YYYY-MM-DD'
    ResponsavelTecnicoLavraPeriodoFinal TEXT,       -- date, ISO 'YYYY-MM-DD'
    ResponsavelTecnicoLavraNumeroART TEXT,          -- 25
    ResponsavelTecnicoLavraDataArt TEXT,            -- date, ISO 'YYYY-MM-DD'
    ResponsavelTecnicoLavraIdJurisdicaoART INTEGER,
    ResponsavelTecnicoLavraFrequenciaAssistencia TEXT, -- '0' daily .. '3' monthly, '4' other
    DescFreqAssistenciaOutros TEXT,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    -- a corrected technician CPF reaches every link; a technician still named here cannot be removed
    FOREIGN KEY (ResponsavelTecnicoLavraCPF) REFERENCES tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF)
        ON UPDATE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Responsavel_Tecnico_Lavra ON tb_Mina_Minerador_Responsavel_Tecnico_Lavra
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), ResponsavelTecnicoLavraCPF,
     ifnull(ResponsavelTecnicoLavraPeriodoInicial, ''), ifnull(ResponsavelTecnicoLavraPeriodoFinal, ''));

------------------------------------------------------------------------------------------------------
-- Mineral reserves
------------------------------------------------------------------------------------------------------

-- One reserve: an ore of a mine under a title, with its mass or volume per reserve category.
CREATE TABLE tb_Recurso_Mineral_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    Massa_VolumeReservaMedida REAL,
    Massa_VolumeReservaIndicada REAL,
    Massa_VolumeReservaInferida REAL,
    Massa_VolumeReservaMineravel REAL,
    ReavaliacaoReserva INTEGER,                     -- 1 yes, 0 no, NULL (not a Yes/No: 1 is compared)
    AlteracaoPAE INTEGER,                           -- 1 yes, 0 no, NULL
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Grade and contained quantity of a useful substance of a reserve, per category.
CREATE TABLE tb_Recurso_Mineral_Substancia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    TeorReservaMedida CURRENCY,                     -- fixed point, four decimals
    TeorReservaIndicada CURRENCY,
    TeorReservaInferida CURRENCY,
    TeorReservaMineravel CURRENCY,
    ContidoReservaMedida CURRENCY,
    ContidoReservaIndicada CURRENCY,
    ContidoReservaInferida CURRENCY,
    ContidoReservaMineravel CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Which substances an ore contains (installed rows, plus rows added by saved reserves).
CREATE TABLE tb_Substancia_Minerio (
    IdMinerio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,            -- 1 on rows a user added
    PRIMARY KEY (IdMinerio, IdSubstancia)
);

------------------------------------------------------------------------------------------------------
-- Geology and mineral research
------------------------------------------------------------------------------------------------------

-- Ores declared in the geology of a mine.
CREATE TABLE tb_Mina_Minerador_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Geophysical methods used in a mine's research.
CREATE TABLE tb_Mina_Minerador_Metodo_Geofisico (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMetodoGeofisico INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMetodoGeofisico),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Kinds of material sampled in a mine's research.
CREATE TABLE tb_Mina_Minerador_Tipo_Amostragem (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdTipoAmostragem INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdTipoAmostragem),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Drilling done in a mine's research, per drilling type.
CREATE TABLE tb_Mina_Minerador_Tipo_Sondagem (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdTipoSondagem INTEGER NOT NULL,
    Quantidade INTEGER,                             -- holes
    Metragem REAL,                                  -- metres drilled
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdTipoSondagem),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Morphologies of the main mineralisation.
CREATE TABLE tb_Morfologia (
    IdMorfologia INTEGER PRIMARY KEY,
    DescMorfologia TEXT
);

-- Genetic models of deposits.
CREATE TABLE tb_Modelo_Genetico (
    IdModeloGenetico INTEGER PRIMARY KEY,
    DescModeloGenetico TEXT
);

-- Geological ages.
CREATE TABLE tb_Idade (
    IdIdade INTEGER PRIMARY KEY,
    DescIdade TEXT
);

-- Scales of geological maps.
CREATE TABLE tb_Escala_Mapa (
    IdEscalaMapa INTEGER PRIMARY KEY,
    DescEscalaMapa TEXT
);

-- Geophysical survey methods.
CREATE TABLE tb_Metodo_Geofisico (
    IdMetodoGeofisico INTEGER PRIMARY KEY,
    DescMetodoGeofisico TEXT
);

-- Kinds of sampled material.
CREATE TABLE tb_Tipo_Amostragem (
    IdTipoAmostragem INTEGER PRIMARY KEY,
    DescTipoAmostragem TEXT
);

-- Drilling types (the research grid has room for exactly six).
CREATE TABLE tb_Tipo_Sondagem (
    IdTipoSondagem INTEGER PRIMARY KEY,
    DescTipoSondagem TEXT
);

------------------------------------------------------------------------------------------------------
-- Correlation with the KVT substance classification
------------------------------------------------------------------------------------------------------

-- Share of a reserve substance attributed to each KVT substance.
CREATE TABLE tb_Recurso_Mineral_Substancia_KVT (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    IdSubstanciaKVT INTEGER NOT NULL,
    Percentual REAL,                                -- at most 100
    PermiteAlteracao INTEGER NOT NULL DEFAULT 0,    -- 0 default row of the screen, 1 row of the dialog
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    -- rewriting a reserve's substances must not leave (and later double) their correlation rows
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia)
        REFERENCES tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMinerio, IdSubstancia)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Share of a raw-production substance attributed to each KVT substance.
CREATE TABLE tb_Mov_Producao_Bruta_Substancia_KVT (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    IdSubstanciaKVT INTEGER NOT NULL,
    Percentual REAL,
    PermiteAlteracao INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMinerio, IdMunicipio, IdSubstancia,
                 IdSubstanciaKVT),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Share of a beneficiated-production substance attributed to each KVT substance.
CREATE TABLE tb_Mov_Producao_Beneficiada_Substancia_KVT (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                     -- an ore (>= 583) or a beneficiated product (< 583)
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    IdSubstanciaKVT INTEGER NOT NULL,
    Percentual REAL,
    PermiteAlteracao INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado,
                 IdSubstancia, IdSubstanciaKVT),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    -- the correlation rows go with the substance rows of the beneficiated line
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado,
                 IdSubstancia)
        REFERENCES tb_Mov_Producao_Beneficiada_Substancia (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
                 IdUsina, IdMinerio, IdProdutoBeneficiado, IdSubstancia)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Substances of the KVT classification.
CREATE TABLE tb_Substancia_KVT (
    IdSubstanciaKVT INTEGER PRIMARY KEY,
    DescSubstanciaKVT TEXT
);

-- KVT substances a substance may stand for.
CREATE TABLE tb_Relacao_Substancia_ZEV_KVT (
    IdSubstancia INTEGER NOT NULL,
    IdSubstanciaKVT INTEGER NOT NULL,
    PRIMARY KEY (IdSubstancia, IdSubstanciaKVT)
);

-- KVT substances a beneficiated product may carry.
CREATE TABLE tb_Relacao_Substancia_KVT_Produto_Beneficiado (
    IdSubstanciaKVT INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    PRIMARY KEY (IdSubstanciaKVT, IdProdutoBeneficiado)
);

------------------------------------------------------------------------------------------------------
-- Catalogues the user extends: uses, raw products, ores
------------------------------------------------------------------------------------------------------

-- Uses and destinations of mineral products, grouped by sector.
CREATE TABLE tb_Uso_Destinacao (
    IdUsoDestinacao INTEGER PRIMARY KEY,            -- new use: greatest + 1
    DescUsoDestinacao TEXT,                         -- 50
    DescGrupoUsoDestinacao TEXT,
    Inclusao INTEGER NOT NULL DEFAULT 0
);

-- Commercial names of raw products.
CREATE TABLE tb_Produto_Bruto_Comercializado (
    IdProdutoBruto INTEGER PRIMARY KEY,             -- new product: greatest + 1, 1 in an empty table
    DescProdutoBruto TEXT,                          -- 50
    Unidade TEXT,
    Inclusao INTEGER NOT NULL DEFAULT 0
);

-- Ores. Ids start at 583: below that, plant lists hold beneficiated products.
CREATE TABLE tb_Minerio (
    IdMinerio INTEGER PRIMARY KEY,                  -- a user ore gets the next number (rowid)
    DescMinerio TEXT,                               -- 50
    Unidade TEXT,                                   -- 'g', 'Kg', 't', 'm²', 'm³', 'ct'
    Inclusao INTEGER NOT NULL DEFAULT 0
);

------------------------------------------------------------------------------------------------------
-- Raw production movement
------------------------------------------------------------------------------------------------------

-- Head row of a raw-production movement line (a mine, title, municipality and ore).
CREATE TABLE tb_Mov_Producao_Bruta_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    EstoqueInicial REAL,
    EstoqueFinal REAL,                              -- calculated final stock
    AjusteEstoque REAL,
    SinalAjusteEstoque TEXT,                        -- '+', '-' or ' '
    VendaBrutaMinerio TEXT,                         -- '-1' yes, '0' no, NULL not asked
    ProduzidoTerrenoTerceiro INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly production of a movement line, in the ore's unit.
CREATE TABLE tb_Mov_Producao_Bruta_Producao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdProducaoJan REAL NOT NULL DEFAULT 0, QtdProducaoFev REAL NOT NULL DEFAULT 0,
    QtdProducaoMar REAL NOT NULL DEFAULT 0, QtdProducaoAbr REAL NOT NULL DEFAULT 0,
    QtdProducaoMai REAL NOT NULL DEFAULT 0, QtdProducaoJun REAL NOT NULL DEFAULT 0,
    QtdProducaoJul REAL NOT NULL DEFAULT 0, QtdProducaoAgo REAL NOT NULL DEFAULT 0,
    QtdProducaoSet REAL NOT NULL DEFAULT 0, QtdProducaoOut REAL NOT NULL DEFAULT 0,
    QtdProducaoNov REAL NOT NULL DEFAULT 0, QtdProducaoDez REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly sales of a movement line: quantity and value in reais, month by month.
CREATE TABLE tb_Mov_Producao_Bruta_Venda (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdVendaJan REAL NOT NULL DEFAULT 0, ValorVendaJan CURRENCY NOT NULL DEFAULT 0,
    QtdVendaFev REAL NOT NULL DEFAULT 0, ValorVendaFev CURRENCY NOT NULL DEFAULT 0,
    QtdVendaMar REAL NOT NULL DEFAULT 0, ValorVendaMar CURRENCY NOT NULL DEFAULT 0,
    QtdVendaAbr REAL NOT NULL DEFAULT 0, ValorVendaAbr CURRENCY NOT NULL DEFAULT 0,
    QtdVendaMai REAL NOT NULL DEFAULT 0, ValorVendaMai CURRENCY NOT NULL DEFAULT 0,
    QtdVendaJun REAL NOT NULL DEFAULT 0, ValorVendaJun CURRENCY NOT NULL DEFAULT 0,
    QtdVendaJul REAL NOT NULL DEFAULT 0, ValorVendaJul CURRENCY NOT NULL DEFAULT 0,
    QtdVendaAgo REAL NOT NULL DEFAULT 0, ValorVendaAgo CURRENCY NOT NULL DEFAULT 0,
    QtdVendaSet REAL NOT NULL DEFAULT 0, ValorVendaSet CURRENCY NOT NULL DEFAULT 0,
    QtdVendaOut REAL NOT NULL DEFAULT 0, ValorVendaOut CURRENCY NOT NULL DEFAULT 0,
    QtdVendaNov REAL NOT NULL DEFAULT 0, ValorVendaNov CURRENCY NOT NULL DEFAULT 0,
    QtdVendaDez REAL NOT NULL DEFAULT 0, ValorVendaDez CURRENCY NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly treatment at the mine of a movement line.
CREATE TABLE tb_Mov_Producao_Bruta_Tratamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdTratamentoJan REAL NOT NULL DEFAULT 0, QtdTratamentoFev REAL NOT NULL DEFAULT 0,
    QtdTratamentoMar REAL NOT NULL DEFAULT 0, QtdTratamentoAbr REAL NOT NULL DEFAULT 0,
    QtdTratamentoMai REAL NOT NULL DEFAULT 0, QtdTratamentoJun REAL NOT NULL DEFAULT 0,
    QtdTratamentoJul REAL NOT NULL DEFAULT 0, QtdTratamentoAgo REAL NOT NULL DEFAULT 0,
    QtdTratamentoSet REAL NOT NULL DEFAULT 0, QtdTratamentoOut REAL NOT NULL DEFAULT 0,
    QtdTratamentoNov REAL NOT NULL DEFAULT 0, QtdTratamentoDez REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly transformation, consumption or use at the mine: quantity and value, month by month.
CREATE TABLE tb_Mov_Producao_Bruta_Consumo (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdConsumoJan REAL NOT NULL DEFAULT 0, ValorConsumoJan CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoFev REAL NOT NULL DEFAULT 0, ValorConsumoFev CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoMar REAL NOT NULL DEFAULT 0, ValorConsumoMar CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoAbr REAL NOT NULL DEFAULT 0, ValorConsumoAbr CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoMai REAL NOT NULL DEFAULT 0, ValorConsumoMai CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoJun REAL NOT NULL DEFAULT 0, ValorConsumoJun CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoJul REAL NOT NULL DEFAULT 0, ValorConsumoJul CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoAgo REAL NOT NULL DEFAULT 0, ValorConsumoAgo CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoSet REAL NOT NULL DEFAULT 0, ValorConsumoSet CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoOut REAL NOT NULL DEFAULT 0, ValorConsumoOut CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoNov REAL NOT NULL DEFAULT 0, ValorConsumoNov CURRENCY NOT NULL DEFAULT 0,
    QtdConsumoDez REAL NOT NULL DEFAULT 0, ValorConsumoDez CURRENCY NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly transfers for treatment of a movement line.
CREATE TABLE tb_Mov_Producao_Bruta_Transf_Tratamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdTransfTratamentoJan REAL NOT NULL DEFAULT 0, QtdTransfTratamentoFev REAL NOT NULL DEFAULT 0,
    QtdTransfTratamentoMar REAL NOT NULL DEFAULT 0, QtdTransfTratamentoAbr REAL NOT NULL DEFAULT 0,
    QtdTransfTratamentoMai REAL NOT NULL DEFAULT 0, QtdTransfTratamentoJun REAL NOT NULL DEFAULT 0,
    QtdTransfTratamentoJul REAL NOT NULL DEFAULT 0, QtdTransfTratamentoAgo REAL NOT NULL DEFAULT 0,
    QtdTransfTratamentoSet REAL NOT NULL DEFAULT 0, QtdTransfTratamentoOut REAL NOT NULL DEFAULT 0,
    QtdTransfTratamentoNov REAL NOT NULL DEFAULT 0, QtdTransfTratamentoDez REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly transfers for transformation, use or consumption: quantity and value, month by month.
CREATE TABLE tb_Mov_Producao_Bruta_Transf_Transformacao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    QtdTransfTransformacaoJan REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoJan CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoFev REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoFev CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoMar REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoMar CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoAbr REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoAbr CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoMai REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoMai CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoJun REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoJun CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoJul REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoJul CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoAgo REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoAgo CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoSet REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoSet CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoOut REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoOut CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoNov REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoNov CURRENCY NOT NULL DEFAULT 0,
    QtdTransfTransformacaoDez REAL NOT NULL DEFAULT 0, ValorTransfTransformacaoDez CURRENCY NOT NULL DEFAULT 0,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Grade and contained quantity of each substance of a movement line (note: IdSubstancia before IdMinerio).
CREATE TABLE tb_Mov_Producao_Bruta_Substancia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    Teor REAL,                                      -- in the substance's grade unit
    Contido REAL,                                   -- in the substance's contained unit
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio, IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Ore of a movement line sent to a plant (treated at the mine, transferred, or sold inside the perimeter).
CREATE TABLE tb_Minerio_Transferencia_Usina (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,             -- owner of the plant
    IdUsina INTEGER NOT NULL,
    Quantidade REAL,                                -- in the ore's unit
    UsinaPropriaMina TEXT,                          -- '-1' plant at the mine, '0' transfer, NULL sale in perimeter
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdMinerio,
                 ProprietarioCPF_CNPJ, IdUsina),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    -- the plant of the report that received the ore: a corrected owner id (the declarant's own
    -- included) reaches these rows through the plant, and a deleted plant takes its feed rows along
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

------------------------------------------------------------------------------------------------------
-- Royalties (CFEM) of raw production
------------------------------------------------------------------------------------------------------

-- Head row of an ore group of the royalty declaration (title, mine and municipality).
CREATE TABLE tb_CFEM_Grupo_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    DescGrupoMinerio TEXT,
    CreditoCFEM CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Ores of a royalty ore group, one row per ore and grouping substance ticked.
CREATE TABLE tb_CFEM_Grupo_Minerio_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdSubstanciaAgrupadora INTEGER NOT NULL,
    id INTEGER,                                     -- VELM + AnoVELM + IdMunicipio read as numbers and added
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio, IdMinerio,
                 IdSubstanciaAgrupadora),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly value of the operations of an ore group, in reais.
CREATE TABLE tb_CFEM_Producao_Bruta_Apurada (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    ValorApuradoJan CURRENCY, ValorApuradoFev CURRENCY, ValorApuradoMar CURRENCY, ValorApuradoAbr CURRENCY,
    ValorApuradoMai CURRENCY, ValorApuradoJun CURRENCY, ValorApuradoJul CURRENCY, ValorApuradoAgo CURRENCY,
    ValorApuradoSet CURRENCY, ValorApuradoOut CURRENCY, ValorApuradoNov CURRENCY, ValorApuradoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly other deductions of an ore group, in reais.
CREATE TABLE tb_CFEM_Producao_Bruta_Deducao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    ValorDeducaoJan CURRENCY, ValorDeducaoFev CURRENCY, ValorDeducaoMar CURRENCY, ValorDeducaoAbr CURRENCY,
    ValorDeducaoMai CURRENCY, ValorDeducaoJun CURRENCY, ValorDeducaoJul CURRENCY, ValorDeducaoAgo CURRENCY,
    ValorDeducaoSet CURRENCY, ValorDeducaoOut CURRENCY, ValorDeducaoNov CURRENCY, ValorDeducaoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly ICMS of an ore group, in reais.
CREATE TABLE tb_CFEM_Producao_Bruta_ICMS_Recolhido (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    ICMSRecolhidoJan CURRENCY, ICMSRecolhidoFev CURRENCY, ICMSRecolhidoMar CURRENCY, ICMSRecolhidoAbr CURRENCY,
    ICMSRecolhidoMai CURRENCY, ICMSRecolhidoJun CURRENCY, ICMSRecolhidoJul CURRENCY, ICMSRecolhidoAgo CURRENCY,
    ICMSRecolhidoSet CURRENCY, ICMSRecolhidoOut CURRENCY, ICMSRecolhidoNov CURRENCY, ICMSRecolhidoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly royalty paid for an ore group, in reais.
CREATE TABLE tb_CFEM_Producao_Bruta_Recolhida (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    ValorRecolhidaJan CURRENCY, ValorRecolhidaFev CURRENCY, ValorRecolhidaMar CURRENCY, ValorRecolhidaAbr CURRENCY,
    ValorRecolhidaMai CURRENCY, ValorRecolhidaJun CURRENCY, ValorRecolhidaJul CURRENCY, ValorRecolhidaAgo CURRENCY,
    ValorRecolhidaSet CURRENCY, ValorRecolhidaOut CURRENCY, ValorRecolhidaNov CURRENCY, ValorRecolhidaDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Months of competence each month's royalty payment refers to, as written by the user.
CREATE TABLE tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    VELM TEXT NOT NULL,
    AnoVELM TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    MesCompetenciaRecolhidaJan TEXT,                -- 80 each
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
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        REFERENCES tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio)
        REFERENCES tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio,
                 IdGrupoMinerio)
        ON UPDATE CASCADE ON DELETE CASCADE
);

------------------------------------------------------------------------------------------------------
-- Raw production projection and by-products
------------------------------------------------------------------------------------------------------

-- Physical and chemical characteristics and projected raw production of an ore of a mine.
CREATE TABLE tb_Mov_Producao_Bruta_Projecao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    CaracteristicaFisica TEXT,                      -- 500
    CaracteristicaQuimica TEXT,                     -- 500
    ProjecaoBrutaAnoMais1 REAL,
    ProjecaoBrutaAnoMais2 REAL,
    ProjecaoBrutaAnoMais3 REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- By-product (grouping) substances of a projection.
CREATE TABLE tb_Mov_Producao_Bruta_Subproduto (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

------------------------------------------------------------------------------------------------------
-- Distribution and principal buyers of raw products
------------------------------------------------------------------------------------------------------

-- Destination line of an ore of a mine (country and state; 'NC' abroad).
CREATE TABLE tb_Mina_Distribuicao_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdPais INTEGER,                                 -- 14 Brazil
    IdUF TEXT,                                      -- 'NC' abroad (no state)
    IdNumRegistro INTEGER NOT NULL,                 -- unique in the whole table
    ParticipPercentualAproximada REAL,              -- never written: the share is on the municipality row
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdNumRegistro),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Distribuicao_Mercado_Consumidor_Registro
    ON tb_Mina_Distribuicao_Mercado_Consumidor (IdNumRegistro);

-- Municipality and share of a destination line (IdMunicipio 9999 abroad).
CREATE TABLE tb_Mina_Distribuicao_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdPais INTEGER,
    IdUF TEXT,
    IdNumRegistro INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    ParticipPercentualAproximada REAL,              -- percent, > 0 and <= 100
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdNumRegistro, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdNumRegistro)
        REFERENCES tb_Mina_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio,
                 IdNumRegistro)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Share of an ore of a mine consumed by each sector (use).
CREATE TABLE tb_Mina_Consumo_Setorial (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    PercentualConsumo REAL,                         -- percent
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Principal buyer of an ore of a mine (CPF/CNPJ, or a sequence number for a buyer abroad).
CREATE TABLE tb_Mina_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,
    MercadoConsumidor TEXT,                         -- 'I' internal, 'E' external
    Nome TEXT,
    Quantidade CURRENCY,                            -- fixed point, in the ore's unit
    Valor CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Destination municipalities of an internal buyer.
CREATE TABLE tb_Mina_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Destination countries of an external buyer.
CREATE TABLE tb_Mina_Mercado_Consumidor_Pais (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,
    IdPais INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ, IdPais),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Uses a buyer makes of the raw product.
CREATE TABLE tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ, IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Raw products marketed from an ore.
CREATE TABLE tb_Minerio_Produto_Bruto (
    IdMinerio INTEGER NOT NULL,
    IdProdutoBruto INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdMinerio, IdProdutoBruto)
);

-- Uses of a raw product.
CREATE TABLE tb_Produto_Bruto_Uso (
    IdProdutoBruto INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProdutoBruto, IdUsoDestinacao)
);

------------------------------------------------------------------------------------------------------
-- Mining costs
------------------------------------------------------------------------------------------------------

-- Cost group of a mine: ores whose mining cost is declared together.
CREATE TABLE tb_Mina_Minerador_Grupo_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    DescGrupoMinerio TEXT,
    Producao REAL,
    CustoBeneficiamento TEXT,                       -- '-1' declared with beneficiation, '0' here, empty
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdGrupoMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Ore lines of a cost group (id = VELM * 10^9 + AnoVELM * 10^5 + IdMunicipio of the line).
CREATE TABLE tb_Mina_Minerador_Grupo_Minerio_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    IdSubstanciaAgrupadora INTEGER,
    id INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdGrupoMinerio, IdMinerio, id),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Annual cost per cost item of a group; IdCusto 8 holds the mean sale price (FOB mine), kept to six decimals.
CREATE TABLE tb_Mina_Minerador_Grupo_Minerio_Custo (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdGrupoMinerio INTEGER NOT NULL,
    IdCusto INTEGER NOT NULL,
    Custo CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdGrupoMinerio, IdCusto),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Cost items in sheet order: three direct, "Sub-total direto", three indirect, "Sub-total indireto".
CREATE TABLE tb_Custo (
    IdCusto INTEGER PRIMARY KEY,                    -- read in id (rowid) order; never 8 (the sale price)
    DescCusto TEXT
);

------------------------------------------------------------------------------------------------------
-- Labour, work accidents and occupational diseases
------------------------------------------------------------------------------------------------------

-- Average workforce of a mine or complex per category and semester.
CREATE TABLE tb_Mina_Minerador_Mao_Obra (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    Periodo TEXT NOT NULL,                          -- '1' / '2' semester
    IdMaoObra INTEGER NOT NULL,
    QtdEmpregados INTEGER,
    QtdTerceirizados INTEGER,
    QtdCooperativados INTEGER,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Mao_Obra ON tb_Mina_Minerador_Mao_Obra
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdMaoObra, Periodo);

-- Work accidents registered at a mine or complex, per kind (zeros included).
CREATE TABLE tb_Mina_Minerador_Acidente_Trabalho (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdAcidenteTrabalho INTEGER NOT NULL,
    QtdRegistrada INTEGER,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Acidente_Trabalho ON tb_Mina_Minerador_Acidente_Trabalho
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdAcidenteTrabalho);

-- Workers damaged per damage category, in the accident list or in the disease list of a unit.
CREATE TABLE tb_Mina_Minerador_Dano (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdCategoriaDano INTEGER NOT NULL,
    QtdRegistrada INTEGER,
    DoencaProfissional INTEGER NOT NULL DEFAULT 0,
    AcidenteTrabalho INTEGER NOT NULL DEFAULT 0,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Dano ON tb_Mina_Minerador_Dano
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdCategoriaDano,
     DoencaProfissional, AcidenteTrabalho);

-- Occupational disease cases registered at a mine or complex, per disease (zeros included).
CREATE TABLE tb_Mina_Minerador_Doenca_Profissional (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdDoencaProfissional INTEGER NOT NULL,
    RegistroAnoBase INTEGER,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Doenca_Profissional ON tb_Mina_Minerador_Doenca_Profissional
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdDoencaProfissional);

-- Workforce categories and the kinds of unit they apply to.
CREATE TABLE tb_Mao_Obra (
    IdMaoObra INTEGER PRIMARY KEY,
    DescMaoObra TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0
);

-- Kinds of work accident and the kinds of unit they apply to.
CREATE TABLE tb_Acidente_Trabalho (
    IdAcidenteTrabalho INTEGER PRIMARY KEY,
    DescAcidenteTrabalho TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0
);

-- Damage categories (5 = simple medical assistance) and the lists they belong to.
CREATE TABLE tb_Categoria_Dano (
    IdCategoriaDano INTEGER PRIMARY KEY,
    DescCategoriaDano TEXT,
    AcidenteTrabalho INTEGER NOT NULL DEFAULT 0,
    DoencaProfissional INTEGER NOT NULL DEFAULT 0
);

-- Occupational diseases.
CREATE TABLE tb_Doenca_Profissional (
    IdDoencaProfissional INTEGER PRIMARY KEY,
    DescDoencaProfissional TEXT
);

------------------------------------------------------------------------------------------------------
-- Investments
------------------------------------------------------------------------------------------------------

-- Amount invested and forecast per investment item of a mine or complex.
CREATE TABLE tb_Mina_Minerador_Investimento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdInvestimento INTEGER NOT NULL,
    InvestimentoRealizado CURRENCY,                 -- base year, R$
    InvestimentoPrevisto CURRENCY,                  -- next three years together, R$
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Investimento ON tb_Mina_Minerador_Investimento
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdInvestimento);

-- Principal investment projects of a mine or complex.
CREATE TABLE tb_Mina_Minerador_Projeto (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER,
    IdAguaMineral INTEGER,
    IdProjeto INTEGER NOT NULL,                     -- greatest of the whole table + 1
    Nome TEXT,                                      -- 80
    TipoProjeto TEXT,                               -- 'E' expansion, 'I' implantation, 'O' other
    AnoInicialPrevisto TEXT,                        -- 4 digits
    AnoFinalPrevisto TEXT,                          -- 4 digits
    SituacaoAnoBase TEXT,                           -- 'C', 'A', 'N', 'P'
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ux_Mina_Minerador_Projeto ON tb_Mina_Minerador_Projeto
    (MineradorCPF_CNPJ, AnoBaseZev, ifnull(IdMina, -1), ifnull(IdAguaMineral, -1), IdProjeto);

-- Investment items (30 = "Outros") and the kinds of unit they apply to.
CREATE TABLE tb_Investimento (
    IdInvestimento INTEGER PRIMARY KEY,
    DescInvestimento TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0
);

------------------------------------------------------------------------------------------------------
-- Environment
------------------------------------------------------------------------------------------------------

-- Environmental impacts ticked for a mine.
CREATE TABLE tb_Mina_Impacto_Ambiental (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdImpactoAmbiental INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdImpactoAmbiental),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Control and monitoring measures ticked for a mine.
CREATE TABLE tb_Mina_Medida_Controle_Monitoramento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdMedidaControleMonitoramento INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMedidaControleMonitoramento),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Kinds of environmental accident that occurred at a mine.
CREATE TABLE tb_Mina_Acidente_Ambiental (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdAcidenteAmbiental INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAcidenteAmbiental),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Environmental impacts (13 = "Outros").
CREATE TABLE tb_Impacto_Ambiental (
    IdImpactoAmbiental INTEGER PRIMARY KEY,
    descimpactoambiental TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0
);

-- Environmental control and monitoring measures (10 is listed first).
CREATE TABLE tb_Medida_Controle_Monitoramento (
    IdMedidaControleMonitoramento INTEGER PRIMARY KEY,
    descMedidaControleMonitoramento TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0
);

-- Kinds of environmental accident (8 is kept for stored rows only, never offered).
CREATE TABLE tb_Acidente_Ambiental (
    IdAcidenteAmbiental INTEGER PRIMARY KEY,
    DescAcidenteAmbiental TEXT
);

------------------------------------------------------------------------------------------------------
-- Inputs, machines and equipment
------------------------------------------------------------------------------------------------------

-- Inputs consumed by mines, plants and water complexes.
CREATE TABLE tb_Insumo (
    IdInsumo INTEGER PRIMARY KEY,
    DescInsumo TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0
);

-- Machines of a mine per type, ownership and acquisition (not carried by report copies).
CREATE TABLE tb_Mina_Minerador_Maquina_Equipamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdMina INTEGER NOT NULL,
    IdTipoMaquinaEquipamento INTEGER NOT NULL,
    CondicaoPropriedade TEXT NOT NULL,              -- 'P' own, 'T' third party ('PT' read as both)
    AdquiridoNoAnoBase INTEGER NOT NULL,            -- 1 acquired in the base year, 0 not
    Quantidade INTEGER,
    CapacidadeNominal TEXT,                         -- always 'Não Consta'
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdTipoMaquinaEquipamento, CondicaoPropriedade,
                 AdquiridoNoAnoBase),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Machine and equipment types and the kinds of unit they apply to.
CREATE TABLE tb_Tipo_Maquina_Equipamento (
    IdTipoMaquinaEquipamento INTEGER PRIMARY KEY,
    DescTipoMaquinaEquipamento TEXT,
    Mina INTEGER NOT NULL DEFAULT 0,
    Usina INTEGER NOT NULL DEFAULT 0,
    AguaMineral INTEGER NOT NULL DEFAULT 0
);

------------------------------------------------------------------------------------------------------
-- Lookups within one report
------------------------------------------------------------------------------------------------------

-- A unit or title deleted, and a parent row whose relations cascade, find their rows through these:
-- each leads with the report key and the unit, title or parent key, so the work follows the rows
-- concerned rather than the size of the report. The person columns serve the clean-up of persons
-- no report names any more.
CREATE INDEX ix_CFEM_Grupo_Minerio_VELM ON tb_CFEM_Grupo_Minerio
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_CFEM_Grupo_Minerio_Detalhe_VELM ON tb_CFEM_Grupo_Minerio_Detalhe
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_CFEM_Producao_Bruta_Apurada_Mina ON tb_CFEM_Producao_Bruta_Apurada
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_CFEM_Producao_Bruta_Deducao_Mina ON tb_CFEM_Producao_Bruta_Deducao
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_CFEM_Producao_Bruta_ICMS_Recolhido_Mina ON tb_CFEM_Producao_Bruta_ICMS_Recolhido
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_CFEM_Producao_Bruta_Recolhida_Mina ON tb_CFEM_Producao_Bruta_Recolhida
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_CFEM_Producao_Bruta_Recolhida_Mes_Competencia_Mina ON tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Coordenada_Geografica_Mina_Agua ON tb_Coordenada_Geografica_Mina
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Coordenada_Geografica_Mina_Mina ON tb_Coordenada_Geografica_Mina
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Acidente_Trabalho_Agua ON tb_Mina_Minerador_Acidente_Trabalho
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Acidente_Trabalho_Mina ON tb_Mina_Minerador_Acidente_Trabalho
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
-- A mine's ore line found in its cost groups, whatever group holds it (the lines not grouped yet).
CREATE INDEX ix_Mina_Minerador_Grupo_Minerio_Detalhe_Linha ON tb_Mina_Minerador_Grupo_Minerio_Detalhe
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, id);
CREATE INDEX ix_Mina_Minerador_Dano_Agua ON tb_Mina_Minerador_Dano
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Dano_Mina ON tb_Mina_Minerador_Dano
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Doenca_Profissional_Agua ON tb_Mina_Minerador_Doenca_Profissional
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Doenca_Profissional_Mina ON tb_Mina_Minerador_Doenca_Profissional
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Investimento_Agua ON tb_Mina_Minerador_Investimento
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Investimento_Mina ON tb_Mina_Minerador_Investimento
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Mao_Obra_Agua ON tb_Mina_Minerador_Mao_Obra
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Mao_Obra_Mina ON tb_Mina_Minerador_Mao_Obra
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Projeto_Agua ON tb_Mina_Minerador_Projeto
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Projeto_Mina ON tb_Mina_Minerador_Projeto
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Responsavel_Tecnico_Lavra_Agua ON tb_Mina_Minerador_Responsavel_Tecnico_Lavra
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Minerador_Responsavel_Tecnico_Lavra_Mina ON tb_Mina_Minerador_Responsavel_Tecnico_Lavra
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Mina_Minerador_Responsavel_Tecnico_Lavra_Responsavel ON tb_Mina_Minerador_Responsavel_Tecnico_Lavra
    (ResponsavelTecnicoLavraCPF);
CREATE INDEX ix_Mina_Operada_Terceiros_Operador ON tb_Mina_Operada_Terceiros
    (OperadorMinaCPF_CNPJ);
CREATE INDEX ix_Mina_Posicionamento_Geopolitico_Agua ON tb_Mina_Posicionamento_Geopolitico
    (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral);
CREATE INDEX ix_Mina_Posicionamento_Geopolitico_Mina ON tb_Mina_Posicionamento_Geopolitico
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
CREATE INDEX ix_Minerio_Transferencia_Usina_Mina ON tb_Minerio_Transferencia_Usina
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
-- The plant's relation, and with the ore and quantity the feed detail's sum from the index alone (the
-- plant's number first: it tells plants apart sooner than the owner's id).
CREATE INDEX ix_Minerio_Transferencia_Usina_Usina ON tb_Minerio_Transferencia_Usina
    (MineradorCPF_CNPJ, AnoBaseZev, IdUsina, ProprietarioCPF_CNPJ, IdMinerio, Quantidade);
CREATE INDEX ix_Mov_Producao_Bruta_Consumo_VELM ON tb_Mov_Producao_Bruta_Consumo
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Minerio_VELM ON tb_Mov_Producao_Bruta_Minerio
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Producao_VELM ON tb_Mov_Producao_Bruta_Producao
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Substancia_VELM ON tb_Mov_Producao_Bruta_Substancia
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Substancia_KVT_VELM ON tb_Mov_Producao_Bruta_Substancia_KVT
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Transf_Transformacao_VELM ON tb_Mov_Producao_Bruta_Transf_Transformacao
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Transf_Tratamento_VELM ON tb_Mov_Producao_Bruta_Transf_Tratamento
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Tratamento_VELM ON tb_Mov_Producao_Bruta_Tratamento
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Mov_Producao_Bruta_Venda_VELM ON tb_Mov_Producao_Bruta_Venda
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
CREATE INDEX ix_Recurso_Mineral_Minerio_Mina ON tb_Recurso_Mineral_Minerio
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina);
-- With the ore and the substance, the completeness check finds a mine's or a mine ore's substances from the index
-- alone (the primary key, covering too, would be walked for the whole report at each mine).
CREATE INDEX ix_Recurso_Mineral_Substancia_Mina ON tb_Recurso_Mineral_Substancia
    (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, IdSubstancia);
CREATE INDEX ix_Recurso_Mineral_Substancia_KVT_VELM ON tb_Recurso_Mineral_Substancia_KVT
    (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM);
-- A buyer is looked up by CPF or CNPJ in every report (see the registration file).
CREATE INDEX ix_Mina_Mercado_Consumidor_CPF_CNPJ ON tb_Mina_Mercado_Consumidor
    (CPF_CNPJ);
