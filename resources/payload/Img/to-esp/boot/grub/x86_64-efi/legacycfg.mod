Keelview sample payload: placeholder boot loader module "legacycfg.mod".
