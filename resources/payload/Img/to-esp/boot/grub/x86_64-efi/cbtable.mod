Keelview sample payload: placeholder boot loader module "cbtable.mod".
