Keelview sample payload: placeholder boot loader module "gcry_md5.mod".
