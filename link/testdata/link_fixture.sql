-- Source data of the link tests: periods of two companies, stored out of
-- period order.
CREATE TABLE Results (
  CompanyID INTEGER,
  Division TEXT,
  PeriodNum INTEGER,
  Yr TEXT,
  Mths INTEGER,
  Sales REAL,
  OthInc REAL
);
INSERT INTO Results VALUES (10, 'North', 3, '2003', 12, 1200.5, 30);
INSERT INTO Results VALUES (10, 'North', 1, '2001', 12, 1000.4, 10);
INSERT INTO Results VALUES (10, 'North', 2, '2002', 12, 1100.5, 20);
INSERT INTO Results VALUES (10, 'South', 1, '2001', 12, 9, 9);
WITH RECURSIVE p(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM p WHERE n < 50)
INSERT INTO Results SELECT 20, 'North', n, CAST(1950 + n AS TEXT), 12, 100 * n, n FROM p;
CREATE TABLE Balances (CompanyID INTEGER, PeriodNum INTEGER, Cash INTEGER);
INSERT INTO Balances VALUES (10, 1, 500), (10, 2, 600), (10, 3, 700);
