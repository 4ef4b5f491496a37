Keelview sample payload: placeholder boot loader module "msdospart.mod".
