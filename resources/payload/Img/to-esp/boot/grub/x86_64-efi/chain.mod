Keelview sample payload: placeholder boot loader module "chain.mod".
