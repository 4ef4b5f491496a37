Keelview sample payload: placeholder boot loader module "diskfilter.mod".
