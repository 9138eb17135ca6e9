-- Beneficiation plants of a report: owners, plants and everything declared per plant (feed and mass
-- balance, beneficiated production and its CFEM, consumer market, treatment cost, labour, investment,
-- environment, inputs and machines), with the catalogues these chapters add.
--
-- Conventions (shared with the other schema files): codes and ids INTEGER; Yes/No INTEGER 0/1; quantities
-- REAL; money CURRENCY (NUMERIC affinity, stored rounded to four decimals by the program); texts TEXT with
-- the screen's width in a trailing comment. Every report table follows its declarant row (report key) and
-- every plant table follows its plant row, so a corrected declarant id or a renamed owner reaches every row
-- of the plant, and deleting a plant, an owner or a report leaves no orphan behind.

-- Owners of the plants a report declares, one row per owner and report.
CREATE TABLE tb_Proprietario_Usina (
    MineradorCPF_CNPJ TEXT NOT NULL,             -- 14 (CPF) or 18 (CNPJ), punctuation included
    AnoBaseZev TEXT NOT NULL,                    -- 4
    ProprietarioCPF_CNPJ TEXT NOT NULL,          -- owner's formatted CPF (14) or CNPJ (18)
    Nome TEXT NOT NULL,                          -- 80
    Endereco TEXT,                               -- 80
    Bairro TEXT,                                 -- 20
    IdMunicipio INTEGER,
    CEP TEXT,                                    -- '#####-###' as typed
    CaixaPostal TEXT,                            -- 25
    HomePage TEXT,                               -- 80
    Email TEXT,                                  -- 80
    TelefoneFixo1 TEXT,                          -- 17 each
    TelefoneFixo2 TEXT,
    TelefoneFixo3 TEXT,
    TelefoneFax1 TEXT,                           -- 17 each
    TelefoneFax2 TEXT,
    TelefoneFax3 TEXT,
    TelefoneCelular1 TEXT,                       -- 17 each
    TelefoneCelular2 TEXT,
    TelefoneCelular3 TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Beneficiation plants of a report, each under one owner; later chapters fill their own columns.
CREATE TABLE tb_Usina (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,          -- the owner row of this plant
    IdUsina INTEGER NOT NULL,                    -- greatest of the whole table + 1
    DescUsina TEXT NOT NULL,                     -- 80, unique among the report's plants
    PropriedadeUsina TEXT,                       -- P own, T third party, R or C under the declarant
    IdMunicipio INTEGER,
    IdSubstancia INTEGER,                        -- main substance
    Endereco TEXT,                               -- 80
    RecuperacaoMediaUsina REAL,                  -- percent
    CapacidadeInstaladaROM REAL,                 -- in UnidCapacidadeTotalROM
    UnidCapacidadeTotalROM TEXT,                 -- 't/ano' or 'm³/ano'
    SistemaAmostragem TEXT,                      -- A, S, AS or N
    NivelOciosidade REAL,                        -- percent
    Horas_Homem_Trabalho_Sem01 REAL,             -- labour chapter from here
    Horas_Homem_Trabalho_Sem02 REAL,
    Total_Dias_Perdidos_Acidente_Sem01 REAL,
    Total_Dias_Perdidos_Acidente_Sem02 REAL,
    Total_Dias_Perdidos_Doenca_Sem01 REAL,
    Total_Dias_Perdidos_Doenca_Sem02 REAL,
    EstrutOrganizSESMT INTEGER,                  -- Yes/No, Null when not declared
    EstrutOrganizPPRA INTEGER,
    EstrutOrganizPGR INTEGER,
    EstrutOrganizPCMSO INTEGER,
    EstrutOrganizCIPAMIN INTEGER,
    InvestimentoAnoBase TEXT,                    -- investment chapter from here: S, N or Null
    ComposCapitalNacional REAL,                  -- percent
    ComposCapitalEstrangeiro REAL,               -- percent
    ISO9000 TEXT,                                -- O obtained, I in implementation, Null
    ISO1400 TEXT,                                -- ISO 14000, same codes
    RejeitosSolidosGerados REAL,                 -- environment chapter from here: m³ per year
    EfluentesLiqGerados REAL,                    -- m³ per year
    AreaReflorestada REAL,                       -- hectares
    BarragemRejeitos TEXT,                       -- S, N or Null
    EstrutOrganizEIA INTEGER,                    -- Yes/No, Null when not declared
    EstrutOrganizRIMA INTEGER,
    EstrutOrganizPRADE INTEGER,
    EstrutOrganizPCA INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ)
        REFERENCES tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX ix_Usina_IdUsina ON tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, IdUsina);

-- Beneficiation methods (unit operations) a plant performs, at most once each.
CREATE TABLE tb_Usina_Metodo_Beneficiamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMetodoBeneficiamento INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMetodoBeneficiamento),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Points of a plant's average geographic coordinate, numbered 1 to n.
CREATE TABLE tb_Coordenada_Geografica_Usina (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdCoordenadaGeografica INTEGER NOT NULL,     -- point number
    Ponto INTEGER,                               -- same number
    Latitude TEXT,                               -- masked, __°__'__''_
    Longitude TEXT,                              -- masked, west
    Posicionamento TEXT,                         -- N or S of the equator
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdCoordenadaGeografica),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Catalogue of beneficiation methods; 40 is "Outros", offered last.
CREATE TABLE tb_Metodo_Beneficiamento (
    IdMetodoBeneficiamento INTEGER PRIMARY KEY,
    DescMetodoBeneficiamento TEXT NOT NULL
);

-- Mass balance of one ore or pre-beneficiated product fed to a plant in the base year.
CREATE TABLE tb_Balanco_Massa (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- ore (583 or more) or product (below 583)
    TipoProduto TEXT,                            -- M ore, P product
    QtdMinerioMinasProprias REAL,                -- own mines and other plants
    QtdMinerioMinasTerceiros REAL,               -- bought from third parties
    QtdMinerioTotalTratado REAL,
    EstoqueInicialMinerio REAL,
    EstoqueFinalMinerio REAL,                    -- calculated, before adjustment
    AjusteEstoque REAL,                          -- size; the sign is SinalAjusteEstoque
    SinalAjusteEstoque TEXT,                     -- +, - or Null
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Suppliers of an ore or product fed to a plant, with the quantity each supplied.
CREATE TABLE tb_Fornecedor_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- ore or product
    FornecedorCPF_CNPJ TEXT NOT NULL,            -- formatted CPF or CNPJ
    TipoProduto TEXT,                            -- M ore, P product
    NomeFornecedor TEXT,                         -- kept in step with the person's name
    Quantidade REAL,
    PermiteAlteracao INTEGER NOT NULL DEFAULT 0, -- 0 on rows the raw movement writes
    IdMunicipioFornecedor INTEGER,               -- never written
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio, FornecedorCPF_CNPJ),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Municipalities a supplier's material came from.
CREATE TABLE tb_Fornecedor_Minerio_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,
    FornecedorCPF_CNPJ TEXT NOT NULL,
    IdMunicipio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio, FornecedorCPF_CNPJ,
            IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Characteristics and three-year production projection of a plant's beneficiated product.
CREATE TABLE tb_Mov_Producao_Beneficiada_Projecao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    CaracteristicaFisica TEXT,                   -- 500
    CaracteristicaQuimica TEXT,                  -- 500
    ProjecaoBeneficiadaAnoMais1 REAL,            -- in the product's unit
    ProjecaoBeneficiadaAnoMais2 REAL,
    ProjecaoBeneficiadaAnoMais3 REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Grouping substances a beneficiated product contains unused but with potential (by-products).
CREATE TABLE tb_Mov_Producao_Beneficiada_Subproduto (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,               -- a grouping substance
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado,
            IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Substances of a beneficiated movement line, with grade and contained quantity.
CREATE TABLE tb_Mov_Producao_Beneficiada_Substancia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdSubstancia INTEGER NOT NULL,
    Teor REAL,                                   -- grade
    Contido REAL,                                -- contained quantity
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado, IdSubstancia),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Which inputs (ores or products) have been used to make each beneficiated product.
CREATE TABLE tb_Minerio_Produto_Beneficiado (
    IdMinerio INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,         -- 1 on rows the user added
    PRIMARY KEY (IdMinerio, IdProdutoBeneficiado)
);

-- Which substances have been declared in each beneficiated product.
CREATE TABLE tb_Substancia_Produto_Beneficiado (
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdSubstancia INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,         -- 1 on rows the user added
    PRIMARY KEY (IdSubstancia, IdProdutoBeneficiado)
);

-- Catalogue of beneficiated and pre-beneficiated products; ids stay below 583, where the ore ids start.
CREATE TABLE tb_Produto_Beneficiado (
    IdProdutoBeneficiado INTEGER PRIMARY KEY,    -- below 583
    DescProdutoBeneficiado TEXT NOT NULL,        -- no '(' inside: cost groups cut the name there
    Unidade TEXT,
    Inclusao INTEGER NOT NULL DEFAULT 0          -- 1 on rows the user added
);

-- Beneficiated products a plant sent to other plants of the report for treatment.
CREATE TABLE tb_Transferencia_entre_Usinas (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input of the sending line
    IdProdutoBeneficiado INTEGER NOT NULL,       -- product sent
    ProprietarioCPF_CNPJDestino TEXT NOT NULL,   -- owner of the receiving plant
    IdUsinaDestino INTEGER NOT NULL,             -- receiving plant
    Quantidade REAL,                             -- in the product's unit
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado, ProprietarioCPF_CNPJDestino, IdUsinaDestino),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJDestino, IdUsinaDestino)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);
-- The receiving plant's relation, and with the product and quantity the feed detail's sum from the index
-- alone (the plant's number first: it tells plants apart sooner than the owner's id).
CREATE INDEX ix_Transferencia_entre_Usinas_Destino ON tb_Transferencia_entre_Usinas
    (MineradorCPF_CNPJ, AnoBaseZev, IdUsinaDestino, ProprietarioCPF_CNPJDestino, IdProdutoBeneficiado, Quantidade);

-- Head row of a beneficiated movement line: one product made at a plant from one input, with its stocks.
CREATE TABLE tb_Mov_Producao_Beneficiada_Minerio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    TipoProduto TEXT,                            -- M ore, P product
    EstoqueInicial REAL,
    EstoqueFinal REAL,                           -- calculated, before adjustment
    AjusteEstoque REAL,
    SinalAjusteEstoque TEXT,                     -- +, - or a blank
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly production of a beneficiated movement line.
CREATE TABLE tb_Mov_Producao_Beneficiada_Producao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    QtdProducaoJan REAL,                         -- in the product's unit
    QtdProducaoFev REAL,
    QtdProducaoMar REAL,
    QtdProducaoAbr REAL,
    QtdProducaoMai REAL,
    QtdProducaoJun REAL,
    QtdProducaoJul REAL,
    QtdProducaoAgo REAL,
    QtdProducaoSet REAL,
    QtdProducaoOut REAL,
    QtdProducaoNov REAL,
    QtdProducaoDez REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly sales (quantity and value) of a beneficiated movement line.
CREATE TABLE tb_Mov_Producao_Beneficiada_Venda (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    QtdVendaJan REAL,                            -- in the product's unit
    ValorVendaJan CURRENCY,                      -- R$
    QtdVendaFev REAL,
    ValorVendaFev CURRENCY,
    QtdVendaMar REAL,
    ValorVendaMar CURRENCY,
    QtdVendaAbr REAL,
    ValorVendaAbr CURRENCY,
    QtdVendaMai REAL,
    ValorVendaMai CURRENCY,
    QtdVendaJun REAL,
    ValorVendaJun CURRENCY,
    QtdVendaJul REAL,
    ValorVendaJul CURRENCY,
    QtdVendaAgo REAL,
    ValorVendaAgo CURRENCY,
    QtdVendaSet REAL,
    ValorVendaSet CURRENCY,
    QtdVendaOut REAL,
    ValorVendaOut CURRENCY,
    QtdVendaNov REAL,
    ValorVendaNov CURRENCY,
    QtdVendaDez REAL,
    ValorVendaDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly consumption in the plant itself (quantity and value) of a beneficiated movement line.
CREATE TABLE tb_Mov_Producao_Beneficiada_Consumo (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    QtdConsumoJan REAL,                          -- in the product's unit
    ValorConsumoJan CURRENCY,                    -- R$
    QtdConsumoFev REAL,
    ValorConsumoFev CURRENCY,
    QtdConsumoMar REAL,
    ValorConsumoMar CURRENCY,
    QtdConsumoAbr REAL,
    ValorConsumoAbr CURRENCY,
    QtdConsumoMai REAL,
    ValorConsumoMai CURRENCY,
    QtdConsumoJun REAL,
    ValorConsumoJun CURRENCY,
    QtdConsumoJul REAL,
    ValorConsumoJul CURRENCY,
    QtdConsumoAgo REAL,
    ValorConsumoAgo CURRENCY,
    QtdConsumoSet REAL,
    ValorConsumoSet CURRENCY,
    QtdConsumoOut REAL,
    ValorConsumoOut CURRENCY,
    QtdConsumoNov REAL,
    ValorConsumoNov CURRENCY,
    QtdConsumoDez REAL,
    ValorConsumoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly transfers to treatment in other plants of a beneficiated movement line.
CREATE TABLE tb_Mov_Producao_Beneficiada_Tratamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    QtdTratamentoJan REAL,                       -- in the product's unit
    QtdTratamentoFev REAL,
    QtdTratamentoMar REAL,
    QtdTratamentoAbr REAL,
    QtdTratamentoMai REAL,
    QtdTratamentoJun REAL,
    QtdTratamentoJul REAL,
    QtdTratamentoAgo REAL,
    QtdTratamentoSet REAL,
    QtdTratamentoOut REAL,
    QtdTratamentoNov REAL,
    QtdTratamentoDez REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly transfers to transformation, use or consumption (quantity, value) of a movement line.
CREATE TABLE tb_Mov_Producao_Beneficiada_Transferencia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMinerio INTEGER NOT NULL,                  -- input: ore (583 or more) or product
    IdProdutoBeneficiado INTEGER NOT NULL,
    QtdTransfTransformacaoJan REAL,              -- in the product's unit
    ValorTransfTransformacaoJan CURRENCY,        -- R$
    QtdTransfTransformacaoFev REAL,
    ValorTransfTransformacaoFev CURRENCY,
    QtdTransfTransformacaoMar REAL,
    ValorTransfTransformacaoMar CURRENCY,
    QtdTransfTransformacaoAbr REAL,
    ValorTransfTransformacaoAbr CURRENCY,
    QtdTransfTransformacaoMai REAL,
    ValorTransfTransformacaoMai CURRENCY,
    QtdTransfTransformacaoJun REAL,
    ValorTransfTransformacaoJun CURRENCY,
    QtdTransfTransformacaoJul REAL,
    ValorTransfTransformacaoJul CURRENCY,
    QtdTransfTransformacaoAgo REAL,
    ValorTransfTransformacaoAgo CURRENCY,
    QtdTransfTransformacaoSet REAL,
    ValorTransfTransformacaoSet CURRENCY,
    QtdTransfTransformacaoOut REAL,
    ValorTransfTransformacaoOut CURRENCY,
    QtdTransfTransformacaoNov REAL,
    ValorTransfTransformacaoNov CURRENCY,
    QtdTransfTransformacaoDez REAL,
    ValorTransfTransformacaoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- CFEM groups of a plant: beneficiated products sharing the same grouping substances.
CREATE TABLE tb_CFEM_Grupo_Produto_Beneficiado (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    DescGrupoProdutoBeneficiado TEXT,            -- product names joined by ' + '
    CreditoCFEM CURRENCY,                        -- R$
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Products of a CFEM group, one row per product and grouping substance.
CREATE TABLE tb_CFEM_Grupo_Produto_Beneficiado_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdSubstanciaAgrupadora INTEGER NOT NULL,
    id INTEGER NOT NULL DEFAULT 1,               -- always 1
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado,
            IdProdutoBeneficiado, IdSubstanciaAgrupadora),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Share of each municipality in the CFEM collected on a group.
CREATE TABLE tb_CFEM_Producao_Beneficiada_Quota_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    IdMunicipio INTEGER NOT NULL,
    QuotaParte REAL,                             -- percent, 0 to 100
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado,
            IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly value of the operations on which a group's CFEM is assessed.
CREATE TABLE tb_CFEM_Producao_Beneficiada_Apurada (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    ValorApuradoJan CURRENCY,                    -- R$
    ValorApuradoFev CURRENCY,
    ValorApuradoMar CURRENCY,
    ValorApuradoAbr CURRENCY,
    ValorApuradoMai CURRENCY,
    ValorApuradoJun CURRENCY,
    ValorApuradoJul CURRENCY,
    ValorApuradoAgo CURRENCY,
    ValorApuradoSet CURRENCY,
    ValorApuradoOut CURRENCY,
    ValorApuradoNov CURRENCY,
    ValorApuradoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly ICMS collected on a CFEM group.
CREATE TABLE tb_CFEM_Producao_Beneficiada_ICMS_Recolhido (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    ICMSRecolhidoJan CURRENCY,                   -- R$
    ICMSRecolhidoFev CURRENCY,
    ICMSRecolhidoMar CURRENCY,
    ICMSRecolhidoAbr CURRENCY,
    ICMSRecolhidoMai CURRENCY,
    ICMSRecolhidoJun CURRENCY,
    ICMSRecolhidoJul CURRENCY,
    ICMSRecolhidoAgo CURRENCY,
    ICMSRecolhidoSet CURRENCY,
    ICMSRecolhidoOut CURRENCY,
    ICMSRecolhidoNov CURRENCY,
    ICMSRecolhidoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly other deductions of a CFEM group.
CREATE TABLE tb_CFEM_Producao_Beneficiada_Deducao (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    ValorDeducaoJan CURRENCY,                    -- R$
    ValorDeducaoFev CURRENCY,
    ValorDeducaoMar CURRENCY,
    ValorDeducaoAbr CURRENCY,
    ValorDeducaoMai CURRENCY,
    ValorDeducaoJun CURRENCY,
    ValorDeducaoJul CURRENCY,
    ValorDeducaoAgo CURRENCY,
    ValorDeducaoSet CURRENCY,
    ValorDeducaoOut CURRENCY,
    ValorDeducaoNov CURRENCY,
    ValorDeducaoDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Monthly CFEM collected on a group.
CREATE TABLE tb_CFEM_Producao_Beneficiada_Recolhida (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    ValorRecolhidaJan CURRENCY,                  -- R$
    ValorRecolhidaFev CURRENCY,
    ValorRecolhidaMar CURRENCY,
    ValorRecolhidaAbr CURRENCY,
    ValorRecolhidaMai CURRENCY,
    ValorRecolhidaJun CURRENCY,
    ValorRecolhidaJul CURRENCY,
    ValorRecolhidaAgo CURRENCY,
    ValorRecolhidaSet CURRENCY,
    ValorRecolhidaOut CURRENCY,
    ValorRecolhidaNov CURRENCY,
    ValorRecolhidaDez CURRENCY,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Months of assessment each monthly CFEM payment of a group refers to.
CREATE TABLE tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- CFEM group of the plant
    MesCompetenciaRecolhidaJan TEXT,             -- 80, as typed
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
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Destination lines of the distribution of a plant's beneficiated product.
CREATE TABLE tb_Usina_Distribuicao_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdNumRegistro INTEGER NOT NULL,              -- greatest of the whole table + 1
    IdPais INTEGER,                              -- 14 Brazil
    IdUF TEXT,                                   -- 2; 'NC' abroad
    ParticipPercentualAproximada REAL,           -- left empty: the share is on the municipality row
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado,
            IdNumRegistro),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Municipality and share of each destination line of a distribution.
CREATE TABLE tb_Usina_Distribuicao_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdPais INTEGER,
    IdUF TEXT,                                   -- 2; 'NC' abroad
    IdNumRegistro INTEGER NOT NULL,
    IdMunicipio INTEGER NOT NULL,                -- 9999 abroad
    ParticipPercentualAproximada REAL,           -- percent
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado,
            IdNumRegistro, IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado,
            IdNumRegistro)
        REFERENCES tb_Usina_Distribuicao_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev,
            ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, IdNumRegistro)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Consumption of a plant's product by sector; a product counts as distributed exactly when it has rows here.
CREATE TABLE tb_Usina_Consumo_Setorial (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    PercentualConsumo REAL,                      -- percent
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado,
            IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Principal buyers of a plant's beneficiated product.
CREATE TABLE tb_Usina_Mercado_Consumidor (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                      -- formatted CPF/CNPJ, or '1'.. for external buyers
    Nome TEXT,                                   -- kept in step with the person's name
    MercadoConsumidor TEXT,                      -- I internal, E external
    Quantidade REAL,                             -- in the product's unit
    Valor CURRENCY,                              -- R$ internal, US$ external
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Municipalities of destination of an internal-market buyer.
CREATE TABLE tb_Usina_Mercado_Consumidor_Municipio (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                      -- formatted CPF/CNPJ, or '1'.. for external buyers
    IdMunicipio INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ,
            IdMunicipio),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Countries of destination of an external-market buyer.
CREATE TABLE tb_Usina_Mercado_Consumidor_Pais (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                      -- formatted CPF/CNPJ, or '1'.. for external buyers
    IdPais INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ,
            IdPais),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Uses a buyer makes of the product it bought.
CREATE TABLE tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProdutoBeneficiado INTEGER NOT NULL,
    CPF_CNPJ TEXT NOT NULL,                      -- formatted CPF/CNPJ, or '1'.. for external buyers
    IdUsoDestinacao INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ,
            IdUsoDestinacao),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Uses each beneficiated product may have; buyers are listed only through these pairs.
CREATE TABLE tb_Produto_Beneficiado_Uso (
    IdProdutoBeneficiado INTEGER NOT NULL,
    IdUsoDestinacao INTEGER NOT NULL,
    Inclusao INTEGER NOT NULL DEFAULT 0,         -- 1 on rows the user added
    PRIMARY KEY (IdProdutoBeneficiado, IdUsoDestinacao)
);

-- Treatment-cost groups of a plant: products sharing a unit, with their production.
CREATE TABLE tb_Usina_Grupo_Produto_Beneficiado (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- cost group of the plant, from 1
    DescGrupoProdutoBeneficiado TEXT,            -- product names joined by ' + '
    Producao REAL,                               -- in the products' common unit
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Products of a treatment-cost group.
CREATE TABLE tb_Usina_Grupo_Produto_Beneficiado_Detalhe (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- cost group of the plant, from 1
    IdProdutoBeneficiado INTEGER NOT NULL,
    id INTEGER NOT NULL DEFAULT 1,               -- always 1
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado,
            IdProdutoBeneficiado),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_Usina_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Annual cost per cost item of a treatment-cost group; item 8 holds the average sale price.
CREATE TABLE tb_Usina_Grupo_Produto_Beneficiado_Custo (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdGrupoProdutoBeneficiado INTEGER NOT NULL,  -- cost group of the plant, from 1
    IdCusto INTEGER NOT NULL,                    -- 8 = average sale price
    Custo CURRENCY,                              -- R$
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado,
            IdCusto),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado)
        REFERENCES tb_Usina_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ,
            IdUsina, IdGrupoProdutoBeneficiado)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Average workforce of a plant by category and semester.
CREATE TABLE tb_Usina_Mao_Obra (
    MineradorCPF_CNPJ TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    Periodo TEXT NOT NULL,                       -- semester, '1' or '2'
    IdMaoObra INTEGER NOT NULL,
    QtdEmpregados INTEGER,
    QtdTerceirizados INTEGER,
    QtdCooperativados INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMaoObra, Periodo),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Work accidents registered at a plant in the base year, by kind.
CREATE TABLE tb_Usina_Acidente_Trabalho (
    MineradorCPF_CNPJ TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdAcidenteTrabalho INTEGER NOT NULL,
    QtdRegistrada INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdAcidenteTrabalho),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Occupational diseases registered at a plant in the base year.
CREATE TABLE tb_Usina_Doenca_Profissional (
    MineradorCPF_CNPJ TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdDoencaProfissional INTEGER NOT NULL,
    RegistroAnoBase INTEGER,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdDoencaProfissional),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Damages to workers at a plant by category, for work accidents and for occupational diseases.
CREATE TABLE tb_Usina_Dano (
    MineradorCPF_CNPJ TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdCategoriaDano INTEGER NOT NULL,
    QtdRegistrada INTEGER,
    DoencaProfissional INTEGER NOT NULL DEFAULT 0, -- Yes/No: a disease row
    AcidenteTrabalho INTEGER NOT NULL DEFAULT 0, -- Yes/No: an accident row
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdCategoriaDano,
            AcidenteTrabalho, DoencaProfissional),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Investment realised and forecast per investment item of a plant.
CREATE TABLE tb_Usina_Investimento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdInvestimento INTEGER NOT NULL,             -- 30 = Outros
    InvestimentoRealizado CURRENCY,              -- R$, base year
    InvestimentoPrevisto CURRENCY,               -- R$, next three years
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdInvestimento),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Main investment projects of a plant.
CREATE TABLE tb_Usina_Minerador_Projeto (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdProjeto INTEGER NOT NULL,                  -- greatest of the whole table + 1
    Nome TEXT,                                   -- 80
    TipoProjeto TEXT,                            -- E, I or O
    AnoInicialPrevisto TEXT,                     -- year, 4 digits as typed
    AnoFinalPrevisto TEXT,                       -- year, 4 digits as typed
    SituacaoAnoBase TEXT,                        -- C, A, N or P
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProjeto),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Environmental impacts ticked for a plant.
CREATE TABLE tb_Usina_Impacto_Ambiental (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdImpactoAmbiental INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdImpactoAmbiental),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Control and monitoring measures a plant adopted.
CREATE TABLE tb_Usina_Medida_Controle_Monitoramento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdMedidaControleMonitoramento INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMedidaControleMonitoramento),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Kinds of environmental accident registered at a plant.
CREATE TABLE tb_Usina_Acidente_Ambiental (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdAcidenteAmbiental INTEGER NOT NULL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdAcidenteAmbiental),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Approximate annual consumption of the main inputs of a plant (kept in the working database only).
CREATE TABLE tb_Usina_Insumo (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdInsumo INTEGER NOT NULL,
    QtdConsumida REAL,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdInsumo),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Machines and equipment of a plant by type, ownership and acquisition (kept in the working database only).
CREATE TABLE tb_Usina_Minerador_Maquina_Equipamento (
    MineradorCPF_CNPJ TEXT NOT NULL,
    AnoBaseZev TEXT NOT NULL,
    ProprietarioCPF_CNPJ TEXT NOT NULL,
    IdUsina INTEGER NOT NULL,
    IdTipoMaquinaEquipamento INTEGER NOT NULL,
    CondicaoPropriedade TEXT NOT NULL,           -- P own, T third parties, PT both
    AdquiridoNoAnoBase INTEGER NOT NULL,         -- 1 acquired in the base year, 0 not
    Quantidade INTEGER,
    CapacidadeNominal TEXT,
    PRIMARY KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdTipoMaquinaEquipamento,
            CondicaoPropriedade, AdquiridoNoAnoBase),
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev) REFERENCES tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev)
        ON UPDATE CASCADE ON DELETE CASCADE,
    FOREIGN KEY (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        REFERENCES tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina)
        ON UPDATE CASCADE ON DELETE CASCADE
);


---------------------------------------------------------------------------------------------------
-- Persons looked up across reports
---------------------------------------------------------------------------------------------------

-- An owner, a supplier or a buyer is looked up by CPF or CNPJ in every report (the name offered when
-- a new report or a person is typed): these tables key the person after the report, so the id leads
-- an index of its own.
CREATE INDEX ix_Proprietario_Usina_Proprietario ON tb_Proprietario_Usina
    (ProprietarioCPF_CNPJ);
CREATE INDEX ix_Fornecedor_Minerio_Fornecedor ON tb_Fornecedor_Minerio
    (FornecedorCPF_CNPJ);
CREATE INDEX ix_Usina_Mercado_Consumidor_CPF_CNPJ ON tb_Usina_Mercado_Consumidor
    (CPF_CNPJ);
