Keelview sample payload: placeholder boot loader module "minix2.mod".
