Keelview sample payload: placeholder boot loader module "gcry_rmd160.mod".
